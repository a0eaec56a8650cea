#include "core/data/ShopCategoryItem.h"

#include "core/text/DoubleText.h"

namespace hb {

std::string ShopCategoryItem::ToString() const {
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on chains of string operator+.
    std::string text;
    if (Price) {
        text += Price->Type;
    }
    text += " : [";
    if (Price) {
        text += DoubleText(Price->ValueNum);
    }
    text += " | ";
    if (Price) {
        text += Price->ValueStr;
    }
    text += ']';
    return text;
}

}  // namespace hb
