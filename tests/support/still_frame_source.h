#pragma once
// A frame source for scanner tests: cameras as the test lists them, and still images sent
// as frames when the test says so. ScopedFrameSource hands one to every scanner page made
// with the parts it is given, in its scope; the frames come from support/still_barcodes.h.
#include <QImage>
#include <optional>
#include <vector>

#include "platform/frame_source.h"
#include "support/still_barcodes.h"
#include "ui/common/shared_screen_parts.h"

namespace plexar::test {

class StillFrameSource final : public FrameSource {
public:
    StillFrameSource(std::vector<CameraDescription> cameras, bool opens) : _cameras(std::move(cameras)), _opens(opens) {}

    std::vector<CameraDescription> cameras() const override { return _cameras; }
    bool start(std::size_t index) override
    {
        started = index;
        return _opens;
    }
    void stop() override { started.reset(); }
    void show(const QImage& frame) { emit frameArrived(frame); }

    std::optional<std::size_t> started;

private:
    std::vector<CameraDescription> _cameras;
    bool _opens;
};

class ScopedFrameSource {
public:
    ScopedFrameSource(SharedScreenParts& parts, std::vector<CameraDescription> cameras, bool opens = true)
        : _parts(parts), _previous(parts.frameSources())
    {
        parts.frameSources() = [this, cameras, opens] {
            auto source = std::make_unique<StillFrameSource>(cameras, opens);
            last = source.get();
            return source;
        };
    }
    ~ScopedFrameSource() { _parts.frameSources() = _previous; }
    ScopedFrameSource(const ScopedFrameSource&) = delete;
    ScopedFrameSource& operator=(const ScopedFrameSource&) = delete;

    StillFrameSource* last = nullptr;  // the source of the page made last

private:
    SharedScreenParts& _parts;
    FrameSourceFactory _previous;
};

}  // namespace plexar::test
