#pragma once
// Where a barcode found in a camera frame is drawn over the live picture: image
// coordinates are scaled to the canvas, with width and height swapped for frames the
// sensor delivers on their side (90 and 270 degrees), and mirrored across the canvas for
// 270 degrees.
namespace plexar {

enum class ImageRotation { rotation0deg = 0, rotation90deg = 90, rotation180deg = 180, rotation270deg = 270 };

// The rotation of a sensor orientation in degrees; 0 for any other value than 0, 90,
// 180 and 270.
ImageRotation rotationFromSensorOrientation(int degrees);

struct SizeF {
    double width = 0;
    double height = 0;
    bool operator==(const SizeF&) const = default;
};

struct BoxF {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    bool operator==(const BoxF&) const = default;
};

double translateX(double x, ImageRotation rotation, SizeF canvas, SizeF image);
double translateY(double y, ImageRotation rotation, SizeF canvas, SizeF image);

// The box on the canvas: left and right through translateX, top and bottom through
// translateY.
BoxF mapToCanvas(const BoxF& box, ImageRotation rotation, SizeF canvas, SizeF image);

}  // namespace plexar
