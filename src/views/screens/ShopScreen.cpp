/*
 * Lists the items of the model's current category as cards and keeps the tabs and the two balances
 * in step. A tab click goes to the model, whose change comes back to SetCategory, which marks the
 * tab, scrolls and refills the list. Cards are cloned from a template when first needed and reused
 * afterwards. The scene has to be injected before any items are listed, as the cards need the
 * clock.
 */
#include "views/screens/ShopScreen.h"

#include <stdexcept>

#include "core/data/CurrencyType.h"
#include "core/text/Formatter.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "settings/SoundManager.h"
#include "views/UiKit.h"

namespace hb {
namespace {

constexpr float CardShowStaggerSec = 0.04f;  // each card slides in this much after the one above
constexpr int BalanceDigits = 5;             // "12.34K"

}  // namespace

ShopScreen::ShopScreen(Parts parts)
    : _closeButton(parts.closeButton),
      _settingsButton(parts.settingsButton),
      _shopItem(parts.shopItem),
      _itemsContainer(parts.itemsContainer),
      _categories(std::move(parts.categories)),
      _scroll(parts.scroll),
      _softBalance(parts.softBalance),
      _hardBalance(parts.hardBalance),
      _emptyText(parts.emptyText) {}

void ShopScreen::Awake() {
    _closeButton->OnClick().Add([this] {
        if (_viewModel != nullptr) {
            _viewModel->Close();
        }
    });
    _settingsButton->OnClick().Add([this] {
        if (_viewModel != nullptr) {
            _viewModel->GoSettings();
        }
    });
}

void ShopScreen::Init(IViewModelProvider& viewModelProvider) {
    _viewModel = viewModelProvider.Get<ShopScreenModel>();
    if (_viewModel == nullptr) {
        return;
    }
    // A hidden shop builds nothing: showing it builds the cards of the category it shows.
    _categorySubscription =
        _viewModel->Category().Changed().Subscribe([this](const std::optional<CategoryId>& category) {
            if (category && Object().ActiveInHierarchy()) {
                SetCategory(*category);
            }
        });
    for (const CategoryData& tab : _categories) {
        tab.CategoryButton->OnClick().Add([this, id = tab.Id()] {
            // Set before the model is told, because its change can lead straight into SetCategory,
            // which reads the flag and clears it.
            _categoryChanged = true;
            _viewModel->SetCategory(id);
        });
    }
}

void ShopScreen::Inject(engine::DiContainer& container) {
    _time = &container.Resolve<ITimeUtils>();
    m_soundManager = container.TryResolve<SoundManager>();
    CurrencyObservables& balances = container.Resolve<ICurrencyModule>().Currencies();
    // Makes a balance handler that holds its label by reference and skips the update once the
    // label is gone.
    const auto show = [](engine::ComponentRef<engine::Text> label) {
        return [label](const double& amount) {
            if (engine::Text* text = label.Get()) {
                text->SetText(Formatter::FormatPrice(amount, BalanceDigits));
            }
        };
    };
    _balanceSubscriptions.clear();
    _balanceSubscriptions.push_back(balances.at(CurrencyType::Soft).Subscribe(show(_softBalance)));
    _balanceSubscriptions.push_back(balances.at(CurrencyType::Hard).Subscribe(show(_hardBalance)));
}

void ShopScreen::OnShown() {
    BaseSceneScreen::OnShown();
    // Makes the cards slide in on every opening, even when the category is the same as last time.
    _categoryChanged = true;
    if (_viewModel == nullptr) {
        return;
    }
    if (const std::optional<CategoryId> category = _viewModel->Category().Value()) {
        SetCategory(*category);
    } else {
        _viewModel->SetCategory(CategoryId(ShopScreenModel::SummaryCategory));  // lists and shows it
    }
}

void ShopScreen::SetCategory(const CategoryId& catId) {
    // Compared before _shownCategory is overwritten. Relisting the same category gives false, so
    // the scroll can tell a refresh from a move to another tab.
    const bool another = _categoryChanged || _shownCategory != catId;
    _shownCategory = catId;
    ShowTabs(catId);
    engine::SceneObject* shownTab = nullptr;
    for (const CategoryData& tab : _categories) {
        if (tab.Id() == catId) {
            shownTab = &tab.CategoryButton->Object();
        }
    }
    // The tab stays null when none carries this category's id.
    _scroll->ShowCategory(shownTab, another);
    SetCategoryData();
    // Cleared only now, since SetCategoryData reads it to decide whether the cards animate.
    _categoryChanged = false;
}

void ShopScreen::SetCategoryData() {
    ClearItems();
    if (_viewModel == nullptr) {
        return;
    }
    if (_time == nullptr) {
        throw std::logic_error("ShopScreen lists cards before the scene was injected (it needs the clock)");
    }
    const bool animate = _categoryChanged && Object().ActiveInHierarchy();
    const engine::ComponentRef<ShopScreen> self(this);
    for (const std::shared_ptr<ShopScreenModel::ShopItem>& item : _viewModel->CategoryItems()) {
        // The icon and name are copied into the callback, so the notification does not depend on
        // the card or the list still showing this item.
        item->OnPurchaseDone([self, icon = item->Icon(), name = item->Name()] {
            if (ShopScreen* screen = self.Get(); screen != nullptr && screen->_notify) {
                screen->_notify(icon, name);
            }
        });
        // The count of cards listed so far is the index of the next one. It also sets the delay:
        // the first card starts at once, the third after 0.08 seconds.
        ShopItem& card = CardAt(_items.size());
        card.Init(item, *_time, m_soundManager);
        if (animate) {
            card.PlayShow(CardShowStaggerSec * static_cast<float>(_items.size()));
        }
        _items.push_back(&card);
    }
    _emptyText->Object().SetActive(_items.empty());
}

// Hides the cards but leaves them in _cards, where CardAt finds them for the next list.
void ShopScreen::ClearItems() {
    for (ShopItem* card : _items) {
        card->Object().SetActive(false);
    }
    _items.clear();
}

// Returns the card kept at this index or clones one. A slot whose card is gone gets a new copy at
// the same sibling position, so the list keeps its order. The caller asks for indexes in sequence,
// so an index past the end is just one past it and appending fits.
ShopItem& ShopScreen::CardAt(std::size_t index) {
    if (index < _cards.size()) {
        if (ShopItem* card = _cards[index].Get()) {
            return *card;
        }
    }
    engine::SceneObject& copy = Object().GetScene().CloneObject(_shopItem->Object(), _itemsContainer.Get());
    ShopItem& card = *copy.GetComponent<ShopItem>();
    // Added once per copy, as reused cards return above.
    card.Expired.Add([this] { RelistAfterFrame(); });
    if (index < _cards.size()) {
        copy.SetSiblingIndex(static_cast<int>(index));
        _cards[index] = card;
    } else {
        _cards.emplace_back(card);
    }
    return card;
}

void ShopScreen::ShowTabs(const CategoryId& current) {
    for (const CategoryData& tab : _categories) {
        const bool selected = tab.Id() == current;
        engine::Button& button = *tab.CategoryButton;
        // The current tab cannot be clicked, so its list is not reloaded by a second click.
        button.SetInteractable(!selected);
        if (auto* face = button.Object().GetComponent<engine::Image>()) {
            UiKit::PaintButton(*face, selected ? UiKit::kRose : UiKit::kWhite);
        }
        if (auto* label = button.Object().GetComponentInChildren<engine::Text>(true)) {
            label->SetColor(Color::FromRgba(selected ? UiKit::kWhite : UiKit::kInk));
        }
    }
}

// Expired can be raised from a card's Init while SetCategoryData is still filling the list, so
// relisting waits until the frame is over. Several cards running out in one frame lead to a single
// relist.
void ShopScreen::RelistAfterFrame() {
    if (_relistPending) {
        return;
    }
    _relistPending = true;
    const engine::ComponentRef<ShopScreen> self(this);
    GetEngine().RunAfterFrame([self] {
        ShopScreen* screen = self.Get();
        if (screen == nullptr) {
            return;
        }
        // Cleared before the check below, so that a shop hidden by now can still ask for a relist
        // later.
        screen->_relistPending = false;
        if (screen->_viewModel != nullptr && screen->Object().ActiveInHierarchy()) {
            if (const std::optional<CategoryId> category = screen->_viewModel->Category().Value()) {
                screen->_viewModel->SetCategory(*category);
            }
        }
    });
}

}  // namespace hb
