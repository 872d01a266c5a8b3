/*
 * Shows a picture scaled to fit its frame, and gives it back as JPEG bytes. The image is kept at
 * full size; painting derives a copy for the screen from it and reuses that copy until the size or
 * the image changes. A load that fails leaves the former picture in place.
 */
#include <QtWidgets>

#include "platform/ui/fields.h"
#include "platform/ui/qt/control_impl.h"

namespace sp {
namespace {

class Picture : public QFrame {
public:
    Picture() { setFrameShape(QFrame::StyledPanel); }

    void setImage(QImage image) {
        image_ = std::move(image);
        // paintEvent compares sizes only, so a new image of the same size would otherwise be
        // painted from the old copy.
        scaled_ = {};
        update();
    }
    const QImage& image() const { return image_; }

private:
    void paintEvent(QPaintEvent* event) override {
        QFrame::paintEvent(event);
        QPainter painter(this);
        if (image_.isNull()) {
            painter.setPen(palette().color(QPalette::Disabled, QPalette::WindowText));
            painter.drawText(rect(), Qt::AlignCenter, "Brak zdjęcia");
            return;
        }
        QRect target(QPoint(), image_.size().scaled(contentsRect().size(), Qt::KeepAspectRatio));
        target.moveCenter(contentsRect().center());
        // Counted in device pixels: a target of 200 by 100 at a ratio of 2 needs 400 by 200 dots
        // to look sharp.
        const QSize dots = target.size() * devicePixelRatio();
        if (scaled_.size() != dots) scaled_ = image_.scaled(dots, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        painter.drawImage(target, scaled_);
    }

    QImage image_;
    QImage scaled_;
};

Picture& pictureOf(const ImageView& view) {
    return static_cast<Picture&>(*view.impl().widget);
}

}  // namespace

ImageView::ImageView() : Control(std::make_unique<Impl>(qt::ControlKind::Picture, new Picture)) {}

bool ImageView::load(const std::string& path) {
    QImageReader reader(qt::toQt(path));
    // A file with the wrong extension can still be read.
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull()) return false;
    pictureOf(*this).setImage(std::move(image));
    return true;
}

void ImageView::clear() {
    pictureOf(*this).setImage({});
}

bool ImageView::empty() const {
    return pictureOf(*this).image().isNull();
}

std::string ImageView::jpeg() const {
    if (empty()) return {};
    // JPEG has no transparency, which would turn black.
    const QImage& image = pictureOf(*this).image();
    QImage opaque(image.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    // The painter is a temporary, so it has finished before `save` reads the image.
    QPainter(&opaque).drawImage(opaque.rect(), image);
    QBuffer bytes;
    opaque.save(&bytes, "JPEG", 90);
    return bytes.data().toStdString();
}

}  // namespace sp
