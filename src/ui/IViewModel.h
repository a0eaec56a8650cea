#pragma once

namespace hb {

/// The model of a screen: a plain class without scene objects that the screen binds to. Screens
/// are reached by the type of their model (SimpleGuiManager).
class IViewModel {
public:
    virtual ~IViewModel() = default;
};

}  // namespace hb
