#include "core/data/ShopCategoryItem.h"

#include <charconv>

namespace hb {

std::string ShopCategoryItem::ToString() const {
    std::string amount;
    if (Price) {
        char text[32];
        amount.assign(text, std::to_chars(text, text + sizeof text, Price->ValueNum).ptr);
    }
    return (Price ? Price->Type : "") + " : [" + amount + " | " + (Price ? Price->ValueStr : "") + "]";
}

}  // namespace hb
