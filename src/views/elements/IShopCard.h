#pragma once

#include <string>

namespace hb {

/// What an interface marker on a shop card reads from the card: the id of the item it shows.
class IShopCard {
public:
    virtual ~IShopCard() = default;
    virtual std::string Id() const = 0;
};

}  // namespace hb
