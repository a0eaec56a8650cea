#pragma once

#include <string>

#include "engine/core/SceneObject.h"
#include "platform/IAdPresenter.h"
#include "platform/LocalAdNetwork.h"
#include "views/elements/AdPlaceholder.h"

namespace hb {

/// Puts the local ad network's ads on the game's placeholder: each ad the network starts shows
/// there, and the placeholder's end finishes it in the network (watched or not). Without the
/// placeholder (its scene gone) an ad ends at once, unwatched. Set it with
/// LocalAdNetwork::SetPresenter; both must outlive that setting.
class AdPlaceholderPresenter final : public IAdPresenter {
public:
    AdPlaceholderPresenter(LocalAdNetwork& network, AdPlaceholder& placeholder)
        : _network(network), _placeholder(placeholder) {}

    void PresentRewarded(const std::string& placement) override;
    void PresentInterstitial(const std::string& placement) override;

private:
    LocalAdNetwork& _network;
    engine::ComponentRef<AdPlaceholder> _placeholder;
};

}  // namespace hb
