#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/utils/DiContainer.h"

namespace hb {

class LogicService;

/// The hidden debug panel: shows the hearts, diamonds and flowers held in three fields and,
/// when hidden, writes what the fields hold into the saved balances and the wallet's
/// observables, so every display follows at once. A field that does not hold a finite number
/// of at least 0 leaves its balance as it was. The panel object stays active; hidden, it
/// neither draws nor takes input.
class CheatPanel : public engine::Component, public engine::IInjectable {
public:
    struct Parts {
        engine::CanvasGroup* layer = nullptr;  // on the panel's object: its drawing and input
        engine::InputField* heartsCount = nullptr;
        engine::InputField* dimondsCount = nullptr;
        engine::InputField* flowersCount = nullptr;
    };

    explicit CheatPanel(Parts parts)
        : _layer(parts.layer),
          m_heartsCount(parts.heartsCount),
          m_dimondsCount(parts.dimondsCount),
          m_flowersCount(parts.flowersCount) {}

    /// The logic, whose live state and wallet the panel reads and writes.
    void Inject(engine::DiContainer& container) override;

    void SetVisualState(bool state);
    void Show();
    /// Hides the panel, then applies the fields.
    void Hide();
    /// Each field shows its balance in the shortest text that reads back to it.
    void FillOnOpen();
    void SetOnClose();
    void SetHearts();
    void SetDimonds();
    void SetFlowers();
    bool Visible() const { return _layer.Get() != nullptr && _layer->BlocksRaycasts(); }

    /// The number `text` holds (spaces around it allowed); none for anything else, also for
    /// "NaN", "Infinity" and numbers too large for a double ("1e999") and below 0.
    static std::optional<double> Parsed(std::string_view text);

protected:
    void Awake() override { SetVisualState(false); }

private:
    void SetBalance(const char* type, const engine::InputField& field);

    engine::ComponentRef<engine::CanvasGroup> _layer;
    engine::ComponentRef<engine::InputField> m_heartsCount;
    engine::ComponentRef<engine::InputField> m_dimondsCount;
    engine::ComponentRef<engine::InputField> m_flowersCount;
    LogicService* _logic = nullptr;
};

}  // namespace hb
