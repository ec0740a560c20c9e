#pragma once
// Stand-ins for the form engine's collaborators: a repository that records which
// operation ran and a JavaScript engine whose answer the test chooses. Both write
// into one log, so tests can check the order of hooks and repository calls.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "form/form_header_repository.h"
#include "form/form_header_service.h"
#include "services/js_engine.h"
#include "session/session.h"
#include "support/test_services.h"

namespace plexar::test {

using CallLog = std::vector<std::string>;

// What a script gives back: a value, or the engine's error text.
inline JsRunResult returns(Json value)
{
    JsRunResult result;
    result.value = std::move(value);
    return result;
}
inline JsRunResult fails(std::string errorText)
{
    JsRunResult result;
    result.isError = true;
    result.errorText = std::move(errorText);
    return result;
}

class FakeFormHeaderRepository : public FormHeaderRepository {
public:
    FakeFormHeaderRepository(std::shared_ptr<PageState> page, FormHeaderPtr document, std::shared_ptr<CallLog> log)
        : FormHeaderRepository(FormRecordParts::of(test::session()), std::move(page), std::move(document), std::nullopt,
                               std::nullopt),
          _log(std::move(log))
    {
    }

    // Applied to the document by every read; a read may also throw from here.
    std::function<void(FormHeader&)> onRead;
    Result<bool> entityDefinitionResult = true;
    SaveOutcome saveOutcome;  // what every save answers

    FormHeaderPtr fetchEntityDetails(std::optional<AppInstance>) override { return read("fetchEntity"); }
    FormHeaderPtr fetchLocalEntityDetails(std::optional<FormHeaderEvent>) override { return read("fetchLocal"); }
    std::function<void()> onSave;  // run by every save; a save may throw from here
    SaveOutcome saveCloudEntityDetails() override
    {
        record("saveCloud");
        if (onSave)
            onSave();
        return saveOutcome;
    }
    SaveOutcome saveLocalEntityDetails() override
    {
        record("saveLocal");
        return saveOutcome;
    }
    Result<FormHeaderPtr> prepareNewRecord() override { return record("prepareNewRecord"); }
    Result<bool> updateEntityDefinition() override
    {
        record("updateEntityDefinition");
        return entityDefinitionResult;
    }

private:
    FormHeaderPtr record(const char* operation)
    {
        _log->push_back(operation);
        return formHeader;
    }
    FormHeaderPtr read(const char* operation)
    {
        record(operation);
        if (onRead)
            onRead(*formHeader);
        return formHeader;
    }

    std::shared_ptr<CallLog> _log;
};

// The engine answers every run with `answer(script)`; each run logs the script text
// and keeps the data it was given.
class FakeJsEngine {
public:
    explicit FakeJsEngine(std::shared_ptr<CallLog> log) : _log(std::move(log)) {}

    std::function<JsRunResult(const std::string& script)> answer = [](const std::string&) { return returns(nullptr); };
    std::vector<Json> dataSeen;

private:
    struct Forwarder : JsDeviceConfig {
        explicit Forwarder(FakeJsEngine& engine) : engine(engine) {}
        JsRunResult run(std::string_view dataJson, std::string_view script) override
        {
            engine._log->push_back(std::string(script));
            engine.dataSeen.push_back(Json::parse(dataJson));
            return engine.answer(std::string(script));
        }
        FakeJsEngine& engine;
    };

    std::shared_ptr<CallLog> _log;
    ScopedServices _services{[this](CoreServices& core) {
        core.javaScript = [this](const PreferenceStore&, std::shared_ptr<const Log>) {
            return std::unique_ptr<JsDeviceConfig>(std::make_unique<Forwarder>(*this));
        };
    }};
};

// A service whose repository is the fake, with a fake engine installed and fresh
// process-wide state.
struct FormFixture {

    std::shared_ptr<FormHeaderService> makeService(FormHeaderPtr document)
    {
        auto service = std::make_shared<FormHeaderService>(FormServiceParts::of(test::session()));
        repository = std::make_shared<FakeFormHeaderRepository>(service->page, document, log);
        repository->onRead = onEveryRead;
        service->formHeaderRepository = repository;
        service->setFormHeader(document);
        return service;
    }

    // What the repository of every service made from now on applies to a document it reads.
    std::function<void(FormHeader&)> onEveryRead;
    std::shared_ptr<CallLog> log = std::make_shared<CallLog>();
    FakeJsEngine engine{log};
    std::shared_ptr<FakeFormHeaderRepository> repository;
};

inline std::shared_ptr<EntityDefinition> definitionOf(EntityType type)
{
    auto definition = std::make_shared<EntityDefinition>();
    definition->entityType = type;
    return definition;
}

}  // namespace plexar::test
