/*
 * Leads from the settings screen back to the shop.
 */
#include "ui/SettingsScreenModel.h"

#include "ui/ShopScreenModel.h"
#include "ui/SimpleGuiManager.h"

namespace hb {

void SettingsScreenModel::Close() { m_simpleGuiManager.Show<ShopScreenModel>(false); }

}  // namespace hb
