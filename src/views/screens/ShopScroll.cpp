#include "views/screens/ShopScroll.h"

namespace hb {

void ShopScroll::ShowCategory(engine::SceneObject* tab, bool listToTop) {
    if (engine::ScrollView* list = _list.Get(); list != nullptr && listToTop) {
        list->SetOffset({0, 0});
    }
    _pendingTab = engine::ObjectRef(tab);
}

void ShopScroll::Update(float /*dtSec*/) {
    engine::SceneObject* tab = _pendingTab.Get();
    engine::ScrollView* tabs = _tabs.Get();
    if (tab == nullptr || tabs == nullptr || tab->Parent() == nullptr || tabs->IsDragging()) {
        _pendingTab.Reset();  // a finger on the strip decides where it goes
        return;
    }
    if (tab->Layout().Size().x <= 0) {
        return;  // not laid out yet: the next frame
    }
    const int index = tab->SiblingIndex();
    tabs->ScrollTo(index > 0 ? tab->Parent()->Child(static_cast<std::size_t>(index - 1)) : *tab);
    _pendingTab.Reset();
}

}  // namespace hb
