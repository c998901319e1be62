/*
 * Fills the seat-change dialog with the six seats of the side being edited, sortie or support.
 * InitView reads that side's temporary list and seat limits and gives each item its hero, lock
 * state and seat number; the items then handle their own clicks. Closing plays an animation that
 * ends in the RealClose message, which closes the dialog through UIMgr.
 */
#include "campaign/map/ChangeFormationView.h"

#include <array>
#include <string>

#include "campaign/map/ArrangeHeroController.h"
#include "campaign/map/ArrangeSupportHeroController.h"
#include "campaign/map/ChangeFormationItem.h"
#include "campaign/map/FormationSeats.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "framework/lang/Language.h"
#include "ui/UIMgr.h"
#include "ui/util/UIUtil.h"

namespace Zel::Map::View {

void ChangeFormationView::Awake() {
    Bind();
    RegisterMessage("ClickClose", [this](const Engine::MessageArg&) { ClickClose(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
}

void ChangeFormationView::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder parts(gameObject());
    core = gameObject()->Find("core");
    m_lbTitle = parts.TryGet<Engine::UILabel>("core/title");
    itemList.clear();
    for (int i = 0; i < FormationSeats::SeatCount; ++i)
        itemList.emplace_back(parts.TryGet<ChangeFormationItem>("core/items/item" + std::to_string(i)));
}

int ChangeFormationView::ItemOfSeat(bool sortie, int seat) {
    // The sortie seats stand in battle order on the dialog: items 0 to 5 show seats 4, 2, 5, 1, 0, 3.
    static constexpr std::array<int, 6> sortieItems = {4, 3, 1, 5, 0, 2};
    // The table maps seat to item, the inverse of the order above: seat 0 goes to item 4 and seat
    // 4 to item 0. A sortie seat must be 0 to 5, as the index is not checked here.
    return sortie ? sortieItems[seat] : seat;
}

ChangeFormationItem* ChangeFormationView::Item(int index) const {
    if (index < 0 || index >= static_cast<int>(itemList.size()))
        return nullptr;
    return itemList[index].get();
}

void ChangeFormationView::InitView() {
    Bind();
    if (m_lbTitle)
        m_lbTitle->text(GameBase::Language::Language::GetLanguageById(10410009));
    const Controller::ArrangeHeroController* ctl = Controller::ArrangeHeroController::instance;
    const bool sortie = !ctl || ctl->isSortie;
    const std::vector<uint32_t>* list = nullptr;
    if (sortie) {
        if (auto* c = Controller::ArrangeHeroController::instance)
            list = c->GetTempSortieHeroIDList();
    } else if (auto* c = Controller::ArrangeSupportHeroController::instance) {
        list = c->GetTempSupportHeroIDList();
    }
    LimitLists = FormationSeats::ReadRows(sortie);
    const uint32_t level = FormationSeats::PlayerLevel();
    for (int s = 0; s < FormationSeats::SeatCount; ++s) {
        // A missing or short list reads as empty seats: with four entries, seats 4 and 5 get hero
        // 0.
        const uint32_t hero = list && s < static_cast<int>(list->size()) ? (*list)[s] : 0;
        // The item is chosen by dialog order but receives the seat number `s`: sortie seat 2 is
        // drawn by item 1, whose click then acts on seat 2. Each limit row is dereferenced, so
        // ReadRows has to supply one per seat.
        if (ChangeFormationItem* item = Item(ItemOfSeat(sortie, s)))
            item->SetData(hero, FormationSeats::IsOpen(*LimitLists[s], level), LimitLists[s]->playerLevel, s);
    }
}

void ChangeFormationView::ClickClose() {
    // Further clicks during the animation are ignored, so it is not started twice.
    if (m_closing)
        return;
    m_closing = true;
    UI::UIUtil::PlayCloseViewAni(core ? core.get() : gameObject(), gameObject(), "RealClose",
                                 UI::UIUtil::EViewAniType::NormalView);
}

void ChangeFormationView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PREFAB_PATH);
}

}  // namespace Zel::Map::View
