#include "goods/goods_photo.h"

#include "data/settings.h"
#include "data/widths.h"
#include "platform/files/file.h"
#include "platform/values/failure.h"
#include "platform/values/text.h"

namespace sp {
namespace {

/// Photos stored while indexes were this short are still shown.
constexpr int formerIndexWidth = 20;

std::string photoFolder() {
    return KatalogKorzenia() + "Towar/";
}

std::string pathOf(const GoodsKey& goods, int indexWidth) {
    const std::string name = text::padRight(goods.warehouse, width::warehouse) +
                             text::padRight(text::left(goods.index, indexWidth), indexWidth);
    return photoFolder() + text::replace(text::replace(name, "/", "_"), "\\", "_") + ".jpg";
}

void removePhotoFile(const std::string& path) {
    std::error_code error;
    std::filesystem::remove(path, error);
    if (error) throw Failure("Nie można usunąć pliku \"" + path + "\": " + describeSystemError(error.value()) + ".");
}

}  // namespace

std::string photoPath(const GoodsKey& goods) {
    return pathOf(goods, width::index);
}

void showPhoto(ImageView& view, const GoodsKey& goods) {
    if (!view.load(photoPath(goods)) && !view.load(pathOf(goods, formerIndexWidth))) view.clear();
}

void storePhoto(const ImageView& view, const GoodsKey& goods) {
    createFolder(photoFolder());
    if (!view.empty()) return writeFile(photoPath(goods), view.jpeg());
    removePhotoFile(photoPath(goods));
    // Left behind, it would come back on show. That of a longer index may be another item's.
    if (text::length(goods.index) <= formerIndexWidth) removePhotoFile(pathOf(goods, formerIndexWidth));
}

}  // namespace sp
