/*
 * Lets the player tick or untick a whole quality in the sell list. SetQualityList copies the
 * hidden template once per quality and hooks its toggle to ClickItem, which swallows a quality's
 * first report and hands later ones to SendLater. That waits a frame and posts a notification
 * carrying the quality; BagNewSellItemTemplate cells take it up and set their own toggles, so
 * nothing here touches the sale's totals.
 */
#include "items/bag/BagNewSellChooseQualityView.h"

#include <memory>

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIToggle.h"
#include "framework/hub/Facade.h"
#include "framework/lang/Language.h"
#include "items/bag/BagNewQualityTemplate.h"
#include "items/bag/BagNewSellItemTemplate.h"
#include "ui/UIMgr.h"

namespace Zel::BagNew::View {

using GameBase::Language::Language;

namespace {
constexpr uint32_t WordTitle = 17910025;
constexpr uint32_t WordConfirm = 17910026;
constexpr const char* PendingSend = "SendLater";
}  // namespace

void BagNewSellChooseQualityView::InitFixedObjects() {
    Engine::SceneObject* self = gameObject();
    Engine::UIBinder parts(self);
    gdItems = parts.TryGet<Engine::UIGrid>("core/gdItems");
    templateCell = self->Find("core/template");
    lbTitle = parts.TryGet<Engine::UILabel>("core/lbTitle");
    lbConfirmBtn = parts.TryGet<Engine::UILabel>("core/btnConfirm/Label");
    RegisterMessage("ClickConfirm", [this](const Engine::MessageArg&) { ClickConfirm(); });
    // Holds the qualities whose first report has passed; being listed is what counts, the stored
    // bool is not read.
    toggleHasInitialized.clear();
    if (templateCell)
        templateCell->SetActive(false);
    if (lbTitle)
        lbTitle->text(Language::GetLanguageById(WordTitle));
    if (lbConfirmBtn)
        lbConfirmBtn->text(Language::GetLanguageById(WordConfirm));
}

void BagNewSellChooseQualityView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(m_strPrefabPath);
}

void BagNewSellChooseQualityView::SetQualityList(const std::vector<Game::EQuality>& qualities) {
    if (!templateCell || !gdItems)
        return;
    for (Game::EQuality quality : qualities) {
        Engine::SceneObject* cell =
            Engine::SceneObject::Instantiate(templateCell.get(), gdItems->gameObject());
        cell->name("quality" + std::to_string(static_cast<uint32_t>(quality)));
        // Awake fills lbQuality and toggle, which SetData and the hook below use, so the copy is
        // switched on first.
        cell->SetActive(true);
        if (auto* part = cell->GetComponent<BagNewQualityTemplate>()) {
            part->SetData(quality);
            if (part->toggle) {
                Engine::Ref<BagNewQualityTemplate> ref(part);
                part->toggle->onChange.Add(this, [this, ref](Engine::UIToggle*) {
                    if (BagNewQualityTemplate* q = ref.get())
                        ClickItem(q);
                });
            }
        }
    }
    gdItems->Reposition();
}

void BagNewSellChooseQualityView::ClickItem(BagNewQualityTemplate* quality) {
    if (!quality || !quality->toggle)
        return;
    if (!toggleHasInitialized.contains(quality->Quality())) {
        // The toggle's first report is its start, not a choice.
        toggleHasInitialized.emplace(quality->Quality(), true);
        return;
    }
    // A newer change replaces one still waiting, so a toggle switched on and off within a frame
    // sends just the off.
    StopCoroutine(PendingSend);
    StartCoroutine(SendLater(quality->Quality(), quality->toggle->value()), PendingSend);
}

Engine::Task BagNewSellChooseQualityView::SendLater(Game::EQuality quality, bool chosen) {
    co_await Engine::NextFrame();
    // The body must be a shared uint32_t, since the sell cells read it back as that type; without
    // a notifier the change is dropped.
    if (Observers::INotifier* hub = Observers::Facade::Notifier())
        hub->SendNotification(chosen ? BagNewSellItemTemplate::NOTIFICATION_CHOSEN_SELL_ITEMS
                                     : BagNewSellItemTemplate::NOTIFICATION_CANCEL_SELL_ITEMS,
                              std::make_shared<uint32_t>(static_cast<uint32_t>(quality)));
}

}  // namespace Zel::BagNew::View
