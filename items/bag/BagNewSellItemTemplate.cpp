/*
 * Draws one sellable entry and keeps its toggle in step with the quality chooser. Awake binds the
 * parts, SetData fills them and registers two observers, and OnDestroy removes these. A chosen or
 * cancelled quality arrives as a number in a notification; a cell of that quality sets its toggle,
 * whose change report then leads BagNewSellView to update its totals.
 */
#include "items/bag/BagNewSellItemTemplate.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "framework/hub/Facade.h"
#include "framework/hub/INotification.h"
#include "framework/hub/NotifyCallback.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"

namespace Zel::BagNew::View {

namespace {
constexpr float IconPixels = 80;

// Reads the quality out of a notification; a null notification or body gives false and leaves out
// as it was.
bool QualityOf(Observers::INotification* n, Game::EQuality& out) {
    auto body = n ? n->Body().As<uint32_t>() : nullptr;
    if (!body)
        return false;
    out = static_cast<Game::EQuality>(*body);
    return true;
}
}  // namespace

void BagNewSellItemTemplate::Awake() {
    Engine::SceneObject* self = gameObject();
    Engine::UIBinder parts(self);
    transItemNode = self->Find("transItemNode");
    goMainDescNode = self->Find("goMainDescNode");
    goChipNode = self->Find("goChipNode");
    lbItemName = parts.TryGet<Engine::UILabel>("lbItemName");
    lbItemLevel = parts.TryGet<Engine::UILabel>("goMainDescNode/lbItemLevel");
    lbItemProps = parts.TryGet<Engine::UILabel>("goMainDescNode/lbItemProps");
    lbCount = parts.TryGet<Engine::UILabel>("goChipNode/lbCount");
    lbSellPrice = parts.TryGet<Engine::UILabel>("lbSellPrice");
    spPriceIcon = parts.TryGet<Engine::UISprite>("spPriceIcon");
    toggle = self->GetComponent<Engine::UIToggle>();
}

void BagNewSellItemTemplate::OnDestroy() {
    if (!m_observing)
        return;
    if (Observers::IFacade* hub = Observers::Facade::Instance()) {
        // The callbacks are built anew from the same object and method as in SetData, so both
        // places have to name the same pairs.
        hub->RemoveObserver(NOTIFICATION_CHOSEN_SELL_ITEMS,
                            Observers::NotifyCallback(this, &BagNewSellItemTemplate::OnChosenQuality));
        hub->RemoveObserver(NOTIFICATION_CANCEL_SELL_ITEMS,
                            Observers::NotifyCallback(this, &BagNewSellItemTemplate::OnCancelQuality));
    }
}

void BagNewSellItemTemplate::SetData(Model::ITabInfo* tab, const Model::Entry& entry) {
    _tabInfo = tab;
    _objInfo = entry;
    // A cell may be filled more than once; the flag keeps it from registering twice and getting a
    // notification double.
    if (!m_observing)
        if (Observers::IFacade* hub = Observers::Facade::Instance()) {
            hub->RegisterObserver(NOTIFICATION_CHOSEN_SELL_ITEMS,
                                  Observers::NotifyCallback(this, &BagNewSellItemTemplate::OnChosenQuality));
            hub->RegisterObserver(NOTIFICATION_CANCEL_SELL_ITEMS,
                                  Observers::NotifyCallback(this, &BagNewSellItemTemplate::OnCancelQuality));
            m_observing = true;
        }
    // Without entry or tab the cell still observes, but its quality, count and texts stay as they
    // were.
    if (!entry || !tab)
        return;
    _quality = entry->GetItemQuality();
    if (transItemNode)
        if (UI::GameResBigView* icon = UI::GameResUtil::GetBaseResBigView(transItemNode.get(), true)) {
            icon->isShowTip = false;
            icon->isEnabledCollider = false;
            icon->isShowCount = false;
            icon->Scale(IconPixels);
            icon->GameResData(entry->GetIconResData());
        }
    if (lbItemName)
        lbItemName->text(entry->GetItemName());
    // Style 2 shows the chip node with GetProps as its count; other styles show the description
    // node with GetPropsWhenSell.
    const bool chip = tab->UIStyle() == 2;
    if (goMainDescNode)
        goMainDescNode->SetActive(!chip);
    if (goChipNode)
        goChipNode->SetActive(chip);
    if (chip && lbCount)
        lbCount->text(entry->GetProps());
    if (!chip && lbItemProps)
        lbItemProps->text(entry->GetPropsWhenSell());
    _itemCount = entry->GetItemCount();
    // An entry without a sale price hides icon and label instead of showing 0.
    const std::optional<Game::GameResData> sale = entry->GetSellPrice();
    if (spPriceIcon) {
        spPriceIcon->gameObject()->SetActive(sale.has_value());
        if (sale) {
            if (UI::UIMgr* ui = UI::UIMgr::Instance())
                spPriceIcon->atlas(ui->GetAtlas(UI::GameResUtil::GetGameResAtlas(*sale)));
            spPriceIcon->spriteName(UI::GameResUtil::GetGameResIcon(*sale));
        }
    }
    if (lbSellPrice) {
        lbSellPrice->gameObject()->SetActive(sale.has_value());
        if (sale)
            lbSellPrice->text(std::to_string(sale->count));
    }
}

bool BagNewSellItemTemplate::OnChosenQuality(Observers::INotification* n) {
    Game::EQuality q{};
    // The totals are not touched here: switching the toggle reports a change, and that report does
    // the counting.
    if (QualityOf(n, q) && q == _quality && toggle)
        toggle->value(true);
    return true;
}

bool BagNewSellItemTemplate::OnCancelQuality(Observers::INotification* n) {
    Game::EQuality q{};
    // This also unticks a cell the player had ticked by hand, if its quality matches.
    if (QualityOf(n, q) && q == _quality && toggle)
        toggle->value(false);
    return true;
}

}  // namespace Zel::BagNew::View
