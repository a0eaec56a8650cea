#include "core/data/ShopCategoryItem.h"

#include <charconv>

namespace hb {

std::string ShopCategoryItem::ToString() const {
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on chains of string operator+.
    std::string text;
    if (Price) {
        text += Price->Type;
    }
    text += " : [";
    if (Price) {
        char amount[32];
        text.append(amount, std::to_chars(amount, amount + sizeof amount, Price->ValueNum).ptr);
    }
    text += " | ";
    if (Price) {
        text += Price->ValueStr;
    }
    text += ']';
    return text;
}

}  // namespace hb
