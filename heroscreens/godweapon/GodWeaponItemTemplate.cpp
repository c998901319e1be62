/*
 * Draws one weapon of the list and keeps it current. SetInfo stores the weapon, fills the widgets
 * and remembers the next level's base cost in gameResData, from which UpdateCostView can redraw
 * the price alone. Awake subscribes the item to the controller's refresh delegate, which leads
 * through RefreshWeaponInfo back into SetInfo, and OnDestroy takes the subscription away. Pressing
 * the icon or the promote button is passed up to the GodWeaponListView among the parents, which
 * does the actual work.
 */
#include "heroscreens/godweapon/GodWeaponItemTemplate.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "heroscreens/godweapon/GodWeaponController.h"
#include "heroscreens/godweapon/GodWeaponInfo.h"
#include "heroscreens/godweapon/GodWeaponListView.h"
#include "heroscreens/godweapon/GodWeaponProxy.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/GameUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"

namespace Zel::GodWeapon::View {

using GameBase::Language::Language;

namespace {
using UI::ViewParts::Label;
// Accepts a raw pointer that may be null, so callers can pass the object of a widget that was not
// found.
void Show(Engine::SceneObject* o, bool show) {
    if (o)
        o->SetActive(show);
}
}  // namespace

// Runs its lookups once. Both Awake and SetInfo call it, so the widgets are there whichever of the
// two comes first.
void GodWeaponItemTemplate::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder parts(gameObject());
    spIcon = gameObject()->Find("spIcon");
    lbLevel = parts.TryGet<Engine::UILabel>("lbLevel");
    lbName = parts.TryGet<Engine::UILabel>("lbName");
    lbProp = parts.TryGet<Engine::UILabel>("lbProp");
    lbPrice = parts.TryGet<Engine::UILabel>("lbPrice");
    lbCount = parts.TryGet<Engine::UILabel>("lbCount");
    lbReachedMaxHint = parts.TryGet<Engine::UILabel>("lbReachedMaxHint");
    lbPromoteBtn = parts.TryGet<Engine::UILabel>("btnPromote/Label");
    spPriceIcon = parts.TryGet<Engine::UISprite>("spPriceIcon");
    btnPromote = gameObject()->Find("btnPromote");
}

void GodWeaponItemTemplate::Awake() {
    Bind();
    Label(lbPromoteBtn, Language::GetLanguageById(WordPromote));
    Label(lbReachedMaxHint, Language::GetLanguageById(WordReachedMax));
    // The handler reads _info when the click arrives, so it promotes the weapon set last and not
    // the one present at registration.
    RegisterMessage("ClickShowPromotePanel", [this](const Engine::MessageArg&) {
        if (auto* view = gameObject()->GetComponentInParent<GodWeaponListView>())
            view->ClickShowPromotePanel(_info);
    });
    if (Controller::GodWeaponController* controller = Controller::GodWeaponController::Instance()) {
        controller->refreshWeaponInfoDelegate.Add(this, &GodWeaponItemTemplate::RefreshWeaponInfo);
        // Remembers that the subscription took place, so OnDestroy removes only what was added.
        m_hooked = true;
    }
}

void GodWeaponItemTemplate::OnDestroy() {
    if (m_hooked)
        if (Controller::GodWeaponController* controller = Controller::GodWeaponController::Instance())
            controller->refreshWeaponInfoDelegate.Remove(this, &GodWeaponItemTemplate::RefreshWeaponInfo);
}

// Redraws the whole item. A null weapon is ignored and the item keeps what it showed.
void GodWeaponItemTemplate::SetInfo(const std::shared_ptr<Model::GodWeaponInfo>& info) {
    if (!info)
        return;
    Bind();
    _info = info;
    // The press handlers are added in the same block that creates the icon view, so repeated
    // SetInfo calls do not stack them up. They read _info at press time and therefore follow later
    // changes of weapon.
    if (!bigView && spIcon) {
        bigView = UI::GameResUtil::GetBaseResBigView(spIcon.get(), true);
        if (UI::GameResBigView* view = bigView.get()) {
            view->Scale(ICON_SCALE);
            // Holding the icon shows the weapon's details until it is let go.
            if (auto* button = view->GetComponent<Engine::UIButton>()) {
                button->onPress.Add(this, [this] {
                    if (auto* list = gameObject()->GetComponentInParent<GodWeaponListView>())
                        list->PressIcon(_info);
                });
                button->onRelease.Add(this, [this] {
                    if (auto* list = gameObject()->GetComponentInParent<GodWeaponListView>())
                        list->ReleaseIcon();
                });
            }
        }
    }
    if (UI::GameResBigView* view = bigView.get())
        view->SetResInfo(info->Quality(), info->AtlasName(), info->IconName());
    // Level 0 is shown as an empty label rather than as the digit 0.
    Label(lbLevel, info->Level() == 0 ? std::string() : std::to_string(info->Level()));
    if (lbName) {
        lbName->text(info->ItemName());
        lbName->color(UI::GameUtil::GetColorByQuality(static_cast<uint32_t>(info->Quality())));
    }
    if (info->Level() == 0)
        Label(lbProp, info->BasePropDesc().value_or(""));
    else
        Label(lbProp,
              UI::UIUtil::GetPropertyDataDescribe(&info->PropBaseValue(), &info->PropBasePercent(), true));

    // The costs come from the next level's row, not from the costs held on the weapon; the first
    // entry of each cost cell is the one shown.
    Model::GodWeaponData::Row next = info->GetNextLevelData();
    if (next && !next->promoteItemCost.empty()) {
        const Game::GameResData& cost = next->promoteItemCost.front();
        // The text gets both amounts, and the word id depends on whether the stock suffices:
        // owning 5 of 3 needed picks WordItemEnough, owning 2 of 3 picks WordItemShort. Equal
        // amounts count as enough.
        const uint64_t owned = UI::GameResUtil::GetGameResCount(cost);
        Label(lbCount, Language::GetLanguageById(owned >= cost.count ? WordItemEnough : WordItemShort, owned,
                                                 cost.count));
    } else {
        Label(lbCount, "");
    }
    if (next && !next->promoteBaseCost.empty()) {
        // Kept as a copy, so UpdateCostView can compare it with the stock again without looking up
        // the row.
        gameResData = next->promoteBaseCost.front();
        if (Engine::UISprite* icon = spPriceIcon.get()) {
            icon->gameObject()->SetActive(true);
            if (UI::UIMgr* ui = UI::UIMgr::Instance())
                if (auto atlas = ui->GetAtlas(UI::GameResUtil::GetGameResAtlas(*gameResData, false)))
                    icon->atlas(atlas);
            icon->spriteName(UI::GameResUtil::GetGameResIcon(*gameResData, false));
        }
        UpdateCostView();
        Show(lbReachedMaxHint ? lbReachedMaxHint->gameObject() : nullptr, false);
    } else {
        // Clearing the stored cost makes later UpdateCostView calls return early, so they cannot
        // write a price back into the emptied label. This branch also runs when a next row exists
        // but has no base cost.
        gameResData.reset();
        Show(lbReachedMaxHint ? lbReachedMaxHint->gameObject() : nullptr, true);
        Show(spPriceIcon ? spPriceIcon->gameObject() : nullptr, false);
        Label(lbPrice, "");
    }
    // The button depends on the next row alone, not on whether the costs can be paid.
    Show(btnPromote.get(), next != nullptr);
}

// Repeats the stock comparison for the stored cost and rewrites just the price label; does nothing
// while no cost is stored.
void GodWeaponItemTemplate::UpdateCostView() {
    if (!gameResData)
        return;
    const uint64_t owned = UI::GameResUtil::GetGameResCount(*gameResData);
    Label(lbPrice, Language::GetLanguageById(owned >= gameResData->count ? WordPriceEnough : WordPriceShort,
                                             gameResData->count));
}

// The price is redrawn whichever weapon changed, because a promotion elsewhere can use up the same
// resource. The full redraw is limited to the item that shows weaponId.
void GodWeaponItemTemplate::RefreshWeaponInfo(uint32_t weaponId) {
    UpdateCostView();
    // The weapon is fetched from the proxy again instead of reusing _info, since
    // InitGodWeaponLevels builds new info objects.
    if (_info && _info->WeaponId() == weaponId)
        if (Model::GodWeaponProxy* proxy = Model::GodWeaponProxy::Instance())
            SetInfo(proxy->GetWeaponInfo(weaponId));
}

}  // namespace Zel::GodWeapon::View
