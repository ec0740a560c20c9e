/*
 * Maps image coordinates to canvas coordinates, one axis at a time; the functions keep no state. A
 * sensor orientation is first turned into a rotation, which then decides the image side each axis
 * is divided by.
 */
#include "scanner/overlay_mapping.h"

namespace plexar {
namespace {

bool onItsSide(ImageRotation rotation)
{
    return rotation == ImageRotation::rotation90deg || rotation == ImageRotation::rotation270deg;
}

}  // namespace

ImageRotation rotationFromSensorOrientation(int degrees)
{
    switch (degrees) {
    case 90:
        return ImageRotation::rotation90deg;
    case 180:
        return ImageRotation::rotation180deg;
    case 270:
        return ImageRotation::rotation270deg;
    default:
        return ImageRotation::rotation0deg;
    }
}

double translateX(double x, ImageRotation rotation, SizeF canvas, SizeF image)
{
    // A 1280 x 720 frame at 90 degrees on a canvas 360 wide divides by 720, so x = 180 gives 90;
    // at 270 degrees it gives 360 - 90 = 270.
    const double scaled = x * canvas.width / (onItsSide(rotation) ? image.height : image.width);
    return rotation == ImageRotation::rotation270deg ? canvas.width - scaled : scaled;
}

double translateY(double y, ImageRotation rotation, SizeF canvas, SizeF image)
{
    return y * canvas.height / (onItsSide(rotation) ? image.width : image.height);
}

BoxF mapToCanvas(const BoxF& box, ImageRotation rotation, SizeF canvas, SizeF image)
{
    // At 270 degrees the mirroring reverses the order of the sides, so the mapped left is then
    // larger than the mapped right.
    return {translateX(box.left, rotation, canvas, image), translateY(box.top, rotation, canvas, image),
            translateX(box.right, rotation, canvas, image), translateY(box.bottom, rotation, canvas, image)};
}

}  // namespace plexar
