/*
 * Draws one equipment slot through two entry points: SetInfo shows a worn piece, and with a null
 * piece it falls back to Init, which shows the empty slot. Both call Bind first, so either may run
 * before Awake. The empty slot is drawn from equipType, the worn one from the piece's own Part().
 * After that the refine-level event of the proxy refreshes the icon's red point. The tip of an
 * empty slot depends on CheckShowGetTip, which asks the installed hooks.
 */
#include "heroscreens/equipview/EquipNewTemplateView.h"

#include <algorithm>
#include <string>

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILayoutValue.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "game/EBaseResType.h"
#include "game/FunctionData.h"
#include "game/FunctionType.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/RecycleResData.h"
#include "hero/equip/EquipNewInfo.h"
#include "hero/equip/EquipNewProxy.h"
#include "hero/equip/EquipNewUtil.h"
#include "hero/model/HeroUtil.h"
#include "heroscreens/equipview/EquipNewSuitEffect.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/GameUtil.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/ViewParts.h"

namespace Zel::EquipNew::View {

using GameBase::Language::Language;
using Hero::Model::EquipNewProxy;
using Hero::Model::EquipNewUtil;

// Thread-local, so a hook installed on one thread is not seen on another; an empty one makes
// CheckShowGetTip return false.
thread_local std::function<std::vector<EquipNewTemplateView::AccessWay>(const Game::GameResData&)>
    EquipNewTemplateView::accessWays;
// While this is empty, CheckShowGetTip counts a stage as unlocked.
thread_local std::function<bool(uint32_t)> EquipNewTemplateView::stageLocked;

namespace {
using UI::ViewParts::Show;

enum class PartGroup { Equip, Treasure, Equip2, Treasure2, Other };
// Part numbers 1 to 12 fall into four groups, which decide the background and whether the Treasure
// function gates the slot. For example 6 gives Treasure and 7 gives Equip2, while 0 or 13 gives
// Other, for which Init skips the background sprite, the tip and the add mark.
PartGroup GroupOf(uint32_t part) {
    if (part >= 1 && part <= 4)
        return PartGroup::Equip;
    if (part == 5 || part == 6)
        return PartGroup::Treasure;
    if (part >= 7 && part <= 10)
        return PartGroup::Equip2;
    if (part == 11 || part == 12)
        return PartGroup::Treasure2;
    return PartGroup::Other;
}
}  // namespace

const std::vector<uint32_t>& EquipNewTemplateView::StageWays() {
    static const std::vector<uint32_t> ways = {13, 28, 30, 31, 32, 33, 34, 35, 36, 87, 88};
    return ways;
}

bool EquipNewTemplateView::SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) {
    if (key == "equipType") {
        // A negative or non-integer value leaves equipType as it was and falls through to false,
        // because the cast would turn -1 into a huge part number.
        if (auto v = value.Int(); v && *v >= 0)
            return equipType = static_cast<uint32_t>(*v), true;
    }
    return false;
}

// Fills in just the references that are still empty, so repeated calls are harmless and a part
// assigned beforehand is kept. Optional parts that are absent stay null, which is why the users of
// these fields check them.
void EquipNewTemplateView::Bind() {
    Engine::UIBinder parts(gameObject());
    if (!bg)
        bg = parts.TryGet<Engine::UISprite>("bg");
    if (!add)
        add = gameObject()->Find("add");
    if (!tip)
        tip = parts.TryGet<Engine::UILabel>("tip");
    if (!equipName)
        equipName = parts.TryGet<Engine::UILabel>("equipName");
    if (!equipIconRoot)
        equipIconRoot = gameObject()->Find("equipIconRoot");
    if (!effectEquipFrame)
        effectEquipFrame = parts.TryGet<EquipNewSuitEffect>("effectEquipFrame");
    if (!upgradeArrow)
        upgradeArrow = gameObject()->Find("upgradeArrow");
}

void EquipNewTemplateView::Awake() {
    Bind();
    Subscribe();
}

// Also at the start: a slot made before the equipment model follows it from then on.
void EquipNewTemplateView::Subscribe() {
    // Awake and Start both come here; the flag keeps the handler from being added twice.
    if (m_subscribed)
        return;
    if (EquipNewProxy* proxy = EquipNewProxy::instance) {
        proxy->setRefineLevelHandler.Add(this, &EquipNewTemplateView::RefineLevelHandler);
        // Set only once the handler was really added: with no proxy in Awake the flag stays false
        // and Start tries again.
        m_subscribed = true;
    }
}

void EquipNewTemplateView::OnDestroy() {
    // Removes the handler only if this slot added it, and looks the proxy up again because it may
    // be gone by now.
    if (m_subscribed)
        if (EquipNewProxy* proxy = EquipNewProxy::instance)
            proxy->setRefineLevelHandler.Remove(this, &EquipNewTemplateView::RefineLevelHandler);
    m_subscribed = false;
}

// The arguments are ignored: the handler does not filter by guid, since a change to another piece
// can also alter the comparison with the worn one.
void EquipNewTemplateView::RefineLevelHandler(uint64_t, uint32_t, uint32_t, uint32_t) {
    UI::GameResBigView* icon = resBigView.get();
    if (!info || !icon)
        return;
    Piece better;
    // Two reasons light the point here, while SetInfo uses IsHavePerfect alone. The piece returned
    // in better is not used.
    icon->IsShowRedPoint(Hero::Model::HeroUtil::CheckEquipNewRefine(info.get()) ||
                         EquipNewUtil::IsHavePerfect(info->Part(), info.get(), better));
}

void EquipNewTemplateView::ClearMark() {
    Show(add.get(), false);
    Show(tip, false);
}

// Puts back whatever an earlier SetInfo changed, then decides between tip and add mark. The icon
// view is kept under its hidden root, so a later SetInfo can reuse it.
void EquipNewTemplateView::Init() {
    Bind();
    if (EquipNewSuitEffect* effect = effectEquipFrame.get())
        effect->Init();
    Show(upgradeArrow.get(), false);
    Show(add.get(), false);
    soltState = EEquipSoltType::Null;
    info = nullptr;
    if (Engine::UISprite* sprite = bg.get()) {
        Show(sprite->gameObject(), true);
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            if (auto atlas = ui->GetAtlas("equipslot"))
                sprite->atlas(atlas);
    }
    Show(equipIconRoot.get(), false);
    // Restored on each reset, because a closed treasure slot may have replaced this text with the
    // level text further down.
    if (Engine::UILabel* label = tip.get())
        label->text(Language::GetLanguageById(WordHint));

    const auto& defaults = Game::GameData::GetGameData().defaultEquipNewIdArr;
    // Part numbers start at 1 and the array at 0: part 3 reads defaults[2]. Part 0 or one past the
    // array gives id 0, which keeps the tip hidden below.
    const uint32_t defaultId = equipType >= 1 && equipType <= defaults.size() ? defaults[equipType - 1] : 0;
    const Game::GameResData defaultRes(Game::EGameResType::EQUIP, defaultId, 0);

    const PartGroup group = GroupOf(equipType);
    if (group != PartGroup::Other) {
        const bool treasure = group == PartGroup::Treasure || group == PartGroup::Treasure2;
        if (Engine::UISprite* sprite = bg.get())
            sprite->spriteName(group == PartGroup::Equip      ? "zhuangbei_0"
                               : group == PartGroup::Treasure ? "shoushi_0"
                                                              : "frame_equip");
        // A treasure slot shows its tip whenever it has a default id; the other groups also need a
        // way that is open now.
        Show(tip, defaultId != 0 && (treasure || CheckShowGetTip(defaultRes)));
        Game::GameProxy* game = Game::GameProxy::Instance();
        // Equip groups count as open without asking; for treasures a missing game proxy counts as
        // closed.
        const bool open = !treasure || (game && game->FunctionIsOpen(Game::FunctionType::Treasure, false));
        Piece unworn;
        if (open && EquipNewUtil::IsHaveEquip(equipType, unworn)) {
            Show(add.get(), true);
            // The add mark takes the place of the tip, so this must come after the tip was decided
            // above.
            Show(tip, false);
            soltState = EEquipSoltType::HaveBag;
        } else if (!open) {
            // A closed treasure slot names the player level it needs, provided the function's row
            // is marked to be shown.
            auto row = Game::FunctionData::GetFunctionData(Game::FunctionType::Treasure);
            if (row && row->isShow)
                if (Engine::UILabel* label = tip.get())
                    label->text(Language::GetLanguageById(WordTreasureLevel, row->playerLevel));
        }
    }
    if (Engine::UILabel* label = equipName.get())
        label->text("");
}

bool EquipNewTemplateView::CheckShowGetTip(const Game::GameResData& res) {
    if (!accessWays)
        return false;
    const auto ways = accessWays(res);
    Game::GameProxy* game = Game::GameProxy::Instance();
    const auto& stages = StageWays();
    for (const auto& [key, value] : ways) {
        // A stage kind with a non-zero value is settled by the stage alone: {13, 5} counts if map
        // 5 is not locked. With value 0, as in {13, 0}, it is checked as an ordinary function
        // below.
        if (std::find(stages.begin(), stages.end(), key) != stages.end() && value != 0) {
            if (!stageLocked || !stageLocked(value))
                return true;
            continue;
        }
        // A way of no function row cannot be opened, so it does not count.
        auto row = Game::FunctionData::GetFunctionData(key);
        if (!row || !game)
            continue;
        // Both levels must be reached; one alone does not open the way.
        if (game->GetBaseRes(Game::EBaseResType::VipLevel) >= row->vipLevel &&
            game->GetBaseRes(Game::EBaseResType::Level) >= row->playerLevel)
            return true;
    }
    return false;
}

void EquipNewTemplateView::SetInfo(Piece piece) {
    Bind();
    if (!piece) {
        Init();
        return;
    }
    // Read before the piece is moved into info below, after which piece is null.
    const uint32_t quality = piece->Quality();
    if (EquipNewSuitEffect* effect = effectEquipFrame.get()) {
        // Quality 4 and up gets the frame effect; Init resets it for lower ones, so a reused slot
        // does not keep the effect of the previous piece.
        if (quality > 3)
            effect->Show(quality);
        else
            effect->Init();
    }
    info = std::move(piece);
    const PartGroup group = GroupOf(info->Part());
    if (Engine::UISprite* sprite = bg.get()) {
        if (group == PartGroup::Equip || group == PartGroup::Equip2) {
            Show(sprite->gameObject(), false);
        } else {
            Show(sprite->gameObject(), true);
            // Sprite numbers run one below the quality: 5 gives "shoushi_4". Quality 0 also maps
            // to 0, since the unsigned subtraction would wrap.
            sprite->spriteName("shoushi_" + std::to_string(quality > 0 ? quality - 1 : 0));
        }
    }
    ClearMark();
    Show(equipIconRoot.get(), true);
    // Needs info set above and creates resBigView on first use, so the red point has to be set
    // after it.
    LoadGameResBigView();
    soltState = EEquipSoltType::Have;
    Piece better;
    // Raises the state from Have to HaveBagPerfect and lights the red point; the piece found is
    // dropped.
    const bool perfect = EquipNewUtil::IsHavePerfect(info->Part(), info.get(), better);
    if (perfect)
        soltState = EEquipSoltType::HaveBagPerfect;
    if (UI::GameResBigView* icon = resBigView.get())
        icon->IsShowRedPoint(perfect);
    if (Engine::UILabel* label = equipName.get()) {
        label->text(info->data ? Language::GetLanguageById(info->data->equipName) : std::string());
        label->color(UI::GameUtil::GetColorByQuality(quality));
    }
    Show(upgradeArrow.get(), EquipNewUtil::CheckEquipCanStrength(*info));
}

void EquipNewTemplateView::LoadGameResBigView() {
    if (!info)
        return;
    Engine::SceneObject* root = equipIconRoot ? equipIconRoot.get() : gameObject();
    // The icon is built and configured once; later calls skip to the refill at the end.
    if (!resBigView) {
        UI::TransformUtil::ClearChildren(root, true);
        UI::GameResBigView* icon = UI::GameResUtil::GetGameResBigView(root);
        if (!icon)
            return;
        Engine::SceneObject* o = icon->gameObject();
        o->localPosition({0, 0, 0});
        o->localRotation(Engine::Quaternion::identity());
        o->localScale({1, 1, 1});
        // The slot's own button answers a tap (a selection list or the detail screen); the icon over it
        // takes no touch.
        icon->isEnabledCollider = false;
        if (auto* collider = o->GetComponent<Engine::UIBoxCollider>())
            collider->enabled(false);
        icon->IsShowDetail = true;
        icon->equipNewRes.isSwitch = true;
        icon->Scale(IconScale);
        resBigView = icon;
    }
    Game::RecycleResData res(Game::EGameResType::EQUIP, info->TemplateId(), 1);
    // The template id alone would not tell two pieces of one kind apart; the guid ties the icon to
    // this one.
    res.guid = info->guid;
    resBigView->SetRecycleResData(res);
    resBigView->Equip(info);
}

// Copies data only and draws nothing. Both slots then share the same piece object through info,
// while each keeps its own widgets and subscription.
void EquipNewTemplateView::CloneTutorialObject(const EquipNewTemplateView& other) {
    equipType = other.equipType;
    soltState = other.soltState;
    info = other.info;
}

}  // namespace Zel::EquipNew::View
