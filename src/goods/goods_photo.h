#pragma once

// An item's photo is a JPEG file in the folder "Towar" of the firm's data folder.

#include "data/keys.h"
#include "platform/ui/fields.h"

namespace sp {

std::string photoPath(const GoodsKey& goods);
/// Shows the item's photo, or the placeholder when it has none.
void showPhoto(ImageView& view, const GoodsKey& goods);
/// Replaces the item's photo, whole or not at all, with what the view shows; an empty view deletes it.
void storePhoto(const ImageView& view, const GoodsKey& goods);

}  // namespace sp
