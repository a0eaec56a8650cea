#pragma once

#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "core/ids/Id.h"
#include "core/reactive/Subscription.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/utils/DiContainer.h"
#include "services/logic/ICurrencyModule.h"
#include "ui/BaseSceneScreen.h"
#include "ui/ShopScreenModel.h"
#include "utils/ITimeUtils.h"
#include "views/screens/ShopItem.h"
#include "views/screens/ShopScroll.h"

namespace hb {

class SoundManager;

/// The shop: a row of category tabs over a scrolling list with one card per item of the
/// current category, the hearts and diamonds held, a close button (back to the main screen) and
/// a settings button. The cards are rebuilt on every category change, every completed purchase,
/// every show and whenever a card's countdown runs out; card objects are kept and reused. A
/// re-listed category keeps its scroll position; another category starts at the top.
class ShopScreen : public BaseSceneScreen, public engine::IInjectable {
public:
    /// A tab: the category id it shows and its button.
    struct CategoryData {
        std::string _id;
        engine::Button* CategoryButton = nullptr;
        CategoryId Id() const { return CategoryId(_id); }
    };
    /// Shows a completed purchase: the item's icon name and its name.
    using Notify = std::function<void(const std::string& icon, const std::string& text)>;

    /// The screen's parts, made by its builder. `shopItem` is the card template: a card that
    /// stays inactive and is copied into `itemsContainer`.
    struct Parts {
        engine::Button* closeButton = nullptr;
        engine::Button* settingsButton = nullptr;
        ShopItem* shopItem = nullptr;
        engine::SceneObject* itemsContainer = nullptr;
        std::vector<CategoryData> categories;
        ShopScroll* scroll = nullptr;
        engine::Text* softBalance = nullptr;
        engine::Text* hardBalance = nullptr;
        engine::Text* emptyText = nullptr;  // shown when the category lists nothing
    };

    explicit ShopScreen(Parts parts);

    std::type_index ViewModelType() const override { return typeid(ShopScreenModel); }
    void Init(IViewModelProvider& viewModelProvider) override;
    /// The clock of the countdowns, the wallet for the balances and the sounds (if bound).
    void Inject(engine::DiContainer& container) override;
    /// How completed purchases are announced (the notifications panel); none: not announced.
    void SetNotify(Notify notify) { _notify = std::move(notify); }

    /// Shows `catId`: its tab is the one disabled, the strip scrolls to it, its cards are built.
    void SetCategory(const CategoryId& catId);
    /// Builds a card for every item the model lists.
    void SetCategoryData();
    /// Puts every card away.
    void ClearItems();

    /// The cards on show, in list order.
    const std::vector<ShopItem*>& Items() const { return _items; }
    const std::vector<CategoryData>& Categories() const { return _categories; }
    ShopScroll* Scroll() const { return _scroll.Get(); }

protected:
    void Awake() override;
    void OnShown() override;

private:
    /// The card for the `index`-th item: a kept one, or a new copy of the template.
    ShopItem& CardAt(std::size_t index);
    void ShowTabs(const CategoryId& current);
    /// Lists the current category anew after this frame (a countdown ran out).
    void RelistAfterFrame();

    engine::ComponentRef<engine::Button> _closeButton;
    engine::ComponentRef<engine::Button> _settingsButton;
    engine::ComponentRef<ShopItem> _shopItem;
    engine::ObjectRef _itemsContainer;
    std::vector<CategoryData> _categories;
    engine::ComponentRef<ShopScroll> _scroll;
    engine::ComponentRef<engine::Text> _softBalance;
    engine::ComponentRef<engine::Text> _hardBalance;
    engine::ComponentRef<engine::Text> _emptyText;
    Notify _notify;

    ShopScreenModel* _viewModel = nullptr;
    const ITimeUtils* _time = nullptr;
    SoundManager* m_soundManager = nullptr;
    std::vector<engine::ComponentRef<ShopItem>> _cards;  // every card made, in list order
    std::vector<ShopItem*> _items;                       // the first of them, on show
    std::optional<CategoryId> _shownCategory;
    bool _categoryChanged = false;
    bool _relistPending = false;
    Subscription _categorySubscription;
    std::vector<Subscription> _balanceSubscriptions;
};

}  // namespace hb
