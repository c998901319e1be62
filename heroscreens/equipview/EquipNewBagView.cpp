/*
 * Lists the pieces of one part that no hero wears and turns a tap into a replace or a put-on
 * request. Open stores the part and passes the hero to Hero, which rebuilds the rows from the
 * template. Each row calls back into SelectEquipHandler, which picks the request and closes the
 * list. CloseHandler instead plays the closing animation first when there is a "core" object to
 * play it on.
 */
#include "heroscreens/equipview/EquipNewBagView.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/ui/UIGrid.h"
#include "hero/equip/EquipNewController.h"
#include "hero/equip/EquipNewInfo.h"
#include "hero/equip/EquipNewProxy.h"
#include "hero/model/HeroInfo.h"
#include "heroscreens/equipview/EquipNewBagTemplateView.h"
#include "ui/UIMgr.h"
#include "ui/util/UIUtil.h"

namespace Zel::EquipNew::View {

using Hero::Model::EquipNewProxy;

void EquipNewBagView::Awake() {
    Bind();
    RegisterMessage("CloseHandler", [this](const Engine::MessageArg&) { CloseHandler(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
    if (templateRow)
        templateRow->SetActive(false);
}

// Each part is tested by itself rather than under one flag, so one that was not found is looked up
// again on the next call.
void EquipNewBagView::Bind() {
    if (!core)
        core = gameObject()->Find("core");
    if (!grid)
        grid = gameObject()->Find("core/scrollView/grid");
    if (!templateRow)
        templateRow = gameObject()->Find("core/template");
}

void EquipNewBagView::Open(std::shared_ptr<Hero::Model::HeroInfo> hero, uint32_t part) {
    // Set before Hero, which fills the list from this member.
    equipType = part;
    Hero(std::move(hero));
}

// A null hero is stored, but the rows already listed stay.
void EquipNewBagView::Hero(std::shared_ptr<Hero::Model::HeroInfo> hero) {
    _hero = std::move(hero);
    if (_hero)
        InitAllEquip(equipType);
}

void EquipNewBagView::InitAllEquip(uint32_t part) {
    Bind();
    // A fill replaces the rows of the last one, so that a piece is never listed twice.
    for (const auto& row : equipList)
        if (EquipNewBagTemplateView* r = row.get())
            Engine::SceneObject::Destroy(r->gameObject());
    // Emptied before the proxy is tested, so without a proxy the list ends up empty and not stale.
    equipList.clear();
    EquipNewProxy* proxy = EquipNewProxy::instance;
    if (!proxy)
        return;
    for (const auto& piece : proxy->EquipList()) {
        // A hero id of 0 means nobody wears the piece; those worn by other heroes are left out as
        // well.
        if (piece->EquippedOnHeroId() != 0 || piece->Part() != part)
            continue;
        if (EquipNewBagTemplateView* row = Create(piece))
            equipList.emplace_back(row);
    }
    // One layout pass after the last row is enough, since Create puts every row at the same
    // origin.
    if (Engine::SceneObject* g = grid.get())
        if (auto* layout = g->GetComponent<Engine::UIGrid>())
            layout->Reposition();
}

EquipNewBagTemplateView* EquipNewBagView::Create(const Piece& piece) {
    if (!templateRow || !grid)
        return nullptr;
    Engine::SceneObject* o = Engine::SceneObject::Instantiate(templateRow.get(), grid.get());
    // Awake hides the template and a copy takes over that state, so the row has to be switched on.
    o->SetActive(true);
    o->localPosition({0, 0, 0});
    o->localRotation(Engine::Quaternion::identity());
    o->localScale({1, 1, 1});
    auto* row = o->GetComponent<EquipNewBagTemplateView>();
    if (!row)
        return nullptr;
    row->SetInfo(piece);
    // The row holds a Ref instead of a bare pointer, so a tap does nothing once the list is gone.
    row->onSelect = [self = Engine::Ref<EquipNewBagView>(this)](const Piece& chosen) {
        if (EquipNewBagView* view = self.get())
            view->SelectEquipHandler(chosen);
    };
    return row;
}

// wornGuid is 0 whenever the answer is false, including when there is no proxy, hero or piece.
bool EquipNewBagView::CheckIsReplace(const Piece& piece, uint64_t& wornGuid) const {
    wornGuid = 0;
    EquipNewProxy* proxy = EquipNewProxy::instance;
    const auto* worn = proxy && _hero ? proxy->GetEquipNewByHeroID(_hero->guid) : nullptr;
    if (!worn || !piece)
        return false;
    for (const auto& w : *worn)
        if (w->Part() == piece->Part()) {
            wornGuid = w->guid;
            return true;
        }
    return false;
}

void EquipNewBagView::SelectEquipHandler(const Piece& piece) {
    if (!piece || !_hero)
        return;
    EquipNewProxy* proxy = EquipNewProxy::instance;
    // Compares the pointers, so only the very same piece counts as already worn; the tap is then
    // ignored and the list stays open.
    if (const auto* worn = proxy ? proxy->GetEquipNewByHeroID(_hero->guid) : nullptr)
        if (std::find(worn->begin(), worn->end(), piece) != worn->end())
            return;
    auto* controller = Hero::Controller::EquipNewController::instance;
    // The requests take the low 32 bits of the hero's guid: 0x0000000500000007 gives 7.
    const uint32_t heroId = static_cast<uint32_t>(_hero->guid & 0xffffffffu);
    uint64_t wornGuid = 0;
    if (controller) {
        if (CheckIsReplace(piece, wornGuid))
            controller->DoReplaceEqiupNew(heroId, piece->guid);
        else
            controller->DoOutfitEquip(heroId, piece->guid);
    }
    // Closes at once, without the animation and without waiting for the outcome of the request.
    RealClose();
}

void EquipNewBagView::CloseHandler() {
    if (Engine::SceneObject* c = core.get()) {
        // "RealClose" is the message name registered in Awake; the two have to match for the view
        // to close after the animation.
        UI::UIUtil::PlayCloseViewAni(c, gameObject(), "RealClose", UI::UIUtil::EViewAniType::NormalView);
        return;
    }
    RealClose();
}

void EquipNewBagView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PATH);
}

}  // namespace Zel::EquipNew::View
