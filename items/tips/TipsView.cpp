/*
 * Records what a tip is about, then builds the panel for it when the view starts. An opener gets
 * the view from Open and calls one of the SetTips overloads, which only stores the kind, the data
 * and the anchor. Start switches on that kind, has Clone copy the matching template, hands the
 * data to the copy's panel component and lets PlaceTips move the result next to the anchor.
 * Missing data or a missing template surfaces as an exception from Clone, which Start catches and
 * logs. The farm is reached through two hooks, so seed tips depend on those being set beforehand.
 */
#include "items/tips/TipsView.h"

#include <algorithm>
#include <stdexcept>

#include "engine/SceneObject.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UICamera.h"
#include "framework/log/MDebug.h"
#include "hero/equip/EquipData.h"
#include "hero/equip/EquipNewData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/SkillInfo.h"
#include "items/model/ItemData.h"
#include "items/model/ItemProxy.h"
#include "items/tips/TipsPanels.h"
#include "protocol/proto/arena.pb.h"
#include "ui/EUILayer.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResSource.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Tips::View {

using Game::EGameResType;
using Game::ETipsType;
using GameBase::MDebug;

namespace {
// Never gives null: an item the player lacks also becomes a new stack of 0, so the item tip can
// still show its details with an owned count of 0.
std::shared_ptr<Item::Model::ItemInfo> HeldOrNone(uint32_t itemId) {
    // Before the item list arrives nothing is held: a stack of 0.
    const Item::Model::ItemProxy* items = Item::Model::ItemProxy::Instance();
    auto held = items ? items->GetItemInfo(itemId) : nullptr;
    return held ? held : std::make_shared<Item::Model::ItemInfo>(itemId, 0);
}
}  // namespace

// Both hooks are thread_local and start empty, so they must be set on the thread that runs the
// tips. Each use tests them first, since calling an empty std::function throws
// std::bad_function_call.
thread_local std::function<std::shared_ptr<const Plant::Model::SeedsInfo>(uint32_t)> TipsView::seedInfoOf;
thread_local std::function<uint32_t(const Plant::Model::SeedData&)> TipsView::seedIdOf;

namespace {
// Without the hook the result is null. SetTips stores that null, and Start later refuses the
// clone, so no seed panel is built.
std::shared_ptr<const Plant::Model::SeedsInfo> SeedStock(uint32_t seedId) {
    if (!TipsView::seedInfoOf) {
        MDebug::LogWarning("tips: no farm to tell the stock of seed " + std::to_string(seedId));
        return nullptr;
    }
    return TipsView::seedInfoOf(seedId);
}
// The reward entry of a widget's resource.
Game::GameResDataForSorting SortingEntry(const Game::GameResData& res) {
    // The type matters for overload choice: a plain GameResData would select the Res overload for
    // items, heroes and equipment too, while this entry goes to the overload that switches on the
    // resource type.
    return Game::GameResDataForSorting(res.eGameResType, res.subId, res.count);
}

}  // namespace

// The returned view has no kind yet; the caller has to set one before Start runs, or no panel is
// built.
TipsView* TipsView::Open() {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    return ui ? ui->Open<TipsView>(m_strPrefabPath, UI::EUILayer::TIPS) : nullptr;
}

// The hook captures nothing and opens a view on each call, so it does not depend on a view that
// exists when it is installed.
void TipsView::Install() {
    UI::GameResBigView::showTip = [](UI::GameResBigView* widget) {
        if (TipsView* view = Open())
            view->SetTips(SortingEntry(widget->GameResData()), widget->gameObject());
    };
}

// Start tolerates a null in these references. Without core, posRoot or content it falls back to
// the view's own object, and without a template only the tip of that kind is refused.
void TipsView::Awake() {
    m_goCore = gameObject()->Find("core");
    m_tranTipsPosRoot = gameObject()->Find("core/posRoot");
    m_tranTipsContentRoot = gameObject()->Find("core/posRoot/content");
    m_goTempletRoot = gameObject()->Find("core/templates");
    m_T_ItemTipsView = gameObject()->Find("core/templates/item");
    m_T_SoulTipsView = gameObject()->Find("core/templates/soul");
    m_T_ResTipsView = gameObject()->Find("core/templates/res");
    m_T_HeroTipsView = gameObject()->Find("core/templates/hero");
    m_T_EquipNewTipsView = gameObject()->Find("core/templates/equipNew");
    m_T_EquipTipsView = gameObject()->Find("core/templates/equip");
    m_T_ArenaTipsView = gameObject()->Find("core/templates/arena");
    m_TSkillTipsView = gameObject()->Find("core/templates/skill");
    m_T_SeedTipsView = gameObject()->Find("core/templates/seed");
}

// Only the id is taken from the item; the count shown is that of the stack the player holds, not
// the count in the passed data.
void TipsView::SetTips(const Item::Model::ItemData& item, Engine::SceneObject* anchor) {
    m_eType = ETipsType::Item;
    m_tranTipsPos = anchor;
    m_ItemInfo = HeldOrNone(item.itemId);
}

void TipsView::SetTips(const Game::GameResData& res, Engine::SceneObject* anchor) {
    m_eType = ETipsType::Res;
    m_tranTipsPos = anchor;
    // The resource is copied into the optional, so the caller's object need not live until Start.
    m_gameResData = res;
}

void TipsView::SetTips(const Plant::Model::SeedData& seed, Engine::SceneObject* anchor) {
    m_eType = ETipsType::Seed;
    m_tranTipsPos = anchor;
    if (!seedIdOf) {
        MDebug::LogWarning("tips: no farm to read a seed row");
        // Cleared so that a seed recorded earlier cannot be shown for this one; Start then reports
        // the missing data.
        m_SeedInfo = nullptr;
        return;
    }
    m_SeedInfo = SeedStock(seedIdOf(seed));
}

void TipsView::SetTips(std::shared_ptr<const Hero::Model::HeroInfo> hero, Engine::SceneObject* anchor) {
    m_eType = ETipsType::Hero;
    m_tranTipsPos = anchor;
    m_HeroInfo = std::move(hero);
}

void TipsView::SetTips(std::shared_ptr<const Hero::Model::EquipData> row, Engine::SceneObject* anchor,
                       std::shared_ptr<const Hero::Model::HeroInfo> hero) {
    m_eType = ETipsType::Equip;
    m_tranTipsPos = anchor;
    m_EquipData = std::move(row);
    // m_HeroInfo is shared between the hero tip, where it is the subject, and the equipment tips,
    // where it accompanies the row. Only m_eType tells which reading applies.
    m_HeroInfo = std::move(hero);
}

void TipsView::SetTips(std::shared_ptr<const Protocol::ClientArenaOpponent> opponent,
                       Engine::SceneObject* anchor, const Engine::Vector3&) {
    m_eType = ETipsType::Arena;
    m_tranTipsPos = anchor;
    m_ArenaOpponent = std::move(opponent);
}

void TipsView::SetTips(std::shared_ptr<const Hero::Model::EquipNewData> row, Engine::SceneObject* anchor,
                       std::shared_ptr<const Hero::Model::HeroInfo> hero) {
    m_eType = ETipsType::EquipNew;
    m_tranTipsPos = anchor;
    m_EquipDataNew = std::move(row);
    m_HeroInfo = std::move(hero);
}

void TipsView::SetTips(std::shared_ptr<const Hero::Model::SkillInfo> skill, Engine::SceneObject* anchor,
                       bool inHeroInfoUI) {
    m_eType = ETipsType::Skill;
    m_tranTipsPos = anchor;
    m_SkillInfo = std::move(skill);
    m_bInHeroInfoUI = inHeroInfoUI;
}

// Each served type ends in the same fields as a direct call would set, so Start need not know that
// the data came from a reward.
void TipsView::SetTips(const Game::GameResDataForSorting& res, Engine::SceneObject* anchor) {
    switch (res.eGameResType) {
        case EGameResType::RES:
            // The cast to the base picks the GameResData overload. Without it the call would
            // resolve to this same method and recurse without end.
            return SetTips(static_cast<const Game::GameResData&>(res), anchor);
        case EGameResType::ITEM:
            m_eType = ETipsType::Item;
            m_tranTipsPos = anchor;
            m_ItemInfo = HeldOrNone(res.subId);
            return;
        case EGameResType::HERO:
            // A reward names a hero by id only, so a new HeroInfo is built for display instead of
            // looking up one the player has.
            return SetTips(std::make_shared<Hero::Model::HeroInfo>(res.subId, 1, 0), anchor);
        case EGameResType::EQUIP:
            return SetTips(Hero::Model::EquipNewData::GetEquipNewData(res.subId), anchor, nullptr);
        case EGameResType::Seed:
            m_eType = ETipsType::Seed;
            m_tranTipsPos = anchor;
            m_SeedInfo = SeedStock(res.subId);
            return;
        // m_eType is left as it was. On a newly opened view that is Null, and Start then returns
        // without a panel.
        default:
            MDebug::LogWarning("tips: no tip for " + res.ToString());
            return;
    }
}

// Throws the given text when either the data or the template is missing, so a caller that gets
// past this call has a copy and may use its data.
Engine::SceneObject* TipsView::Clone(Engine::SceneObject* templ, const char* error, bool hasData) {
    if (!hasData || !templ)
        throw std::runtime_error(error);
    // The template is activated before it is copied, so the copy is taken from an active object.
    // Start hides the whole template root afterwards.
    if (!templ->activeSelf())
        templ->SetActive(true);
    Engine::SceneObject* copy = Engine::SceneObject::Instantiate(
        templ, m_tranTipsContentRoot ? m_tranTipsContentRoot.get() : gameObject(), false);
    // Recorded before the panel is filled, so m_panel is already set if filling throws.
    m_panel = copy;
    return copy;
}

// The order is clone, fill, place, then hide the templates. A failure or the Null kind returns
// before the last two steps.
void TipsView::Start() {
    UI::UIUtil::PlayOpenViewAni(m_goCore ? m_goCore.get() : gameObject(), UI::UIUtil::EViewAniType::Null);
    try {
        switch (m_eType) {
            case ETipsType::Item: {
                // Hero souls and chips share the soul panel. An item without a table row has no
                // type to test and falls through to the plain item panel.
                const bool soul = m_ItemInfo && m_ItemInfo->data &&
                                  (m_ItemInfo->data->itemType == Game::EItemType::HeroSoul ||
                                   m_ItemInfo->data->itemType == Game::EItemType::Chip);
                if (soul) {
                    // The data flag can be true here because the soul test has already required a
                    // non-null m_ItemInfo; only a missing template can throw.
                    auto* copy = Clone(m_T_SoulTipsView.get(),
                                       "Clone hero soul tips failed: null hero soul info.", true);
                    if (auto* panel = copy->GetComponent<SoulTipsView>())
                        panel->SetTempletValue(m_ItemInfo);
                } else {
                    auto* copy = Clone(m_T_ItemTipsView.get(), "Clone item tips failed: null item info.",
                                       m_ItemInfo != nullptr);
                    // A template without the expected component still gives a visible copy, with
                    // the layout's own contents. The same holds for the other kinds.
                    if (auto* panel = copy->GetComponent<ItemTipsView>())
                        panel->SetTempletValue(m_ItemInfo);
                }
                break;
            }
            case ETipsType::Res: {
                // Clone throws when the optional is empty, so the dereference that follows is
                // reached only with a value.
                auto* copy = Clone(m_T_ResTipsView.get(), "Clone item tips failed: null item info.",
                                   m_gameResData.has_value());
                if (auto* panel = copy->GetComponent<ResTipsView>())
                    panel->SetTempletValue(*m_gameResData);
                break;
            }
            case ETipsType::Hero: {
                auto* copy = Clone(m_T_HeroTipsView.get(), "Clone hero tips failed: null hero info.",
                                   m_HeroInfo != nullptr);
                if (auto* panel = copy->GetComponent<HeroTipsView>())
                    panel->SetTempletValue(m_HeroInfo);
                break;
            }
            case ETipsType::EquipNew: {
                auto* copy =
                    Clone(m_T_EquipNewTipsView.get(), "Clone equip tips failed: null equip itemData.",
                          m_EquipDataNew != nullptr);
                if (auto* panel = copy->GetComponent<EquipNewTipsView>())
                    panel->SetTempletValue(m_EquipDataNew);
                break;
            }
            case ETipsType::Skill: {
                auto* copy = Clone(m_TSkillTipsView.get(), "Clone skill tips failed: null skill info.",
                                   m_SkillInfo != nullptr);
                if (auto* panel = copy->GetComponent<SkillTipsView>())
                    panel->SetTempletValue(m_SkillInfo, m_bInHeroInfoUI);
                break;
            }
            case ETipsType::Seed: {
                auto* copy = Clone(m_T_SeedTipsView.get(), "Clone seed tips failed: null item info.",
                                   m_SeedInfo != nullptr);
                if (auto* panel = copy->GetComponent<SeedTipsView>())
                    panel->SetTempletValue(m_SeedInfo);
                break;
            }
            case ETipsType::Equip: {
                auto* copy = Clone(m_T_EquipTipsView.get(), "Clone equip tips failed: null equip itemData.",
                                   m_EquipData != nullptr);
                if (auto* panel = copy->GetComponent<EquipTipsView>())
                    panel->SetTempletValue(m_EquipData, m_HeroInfo);
                break;
            }
            case ETipsType::Arena: {
                // A layout without the arena template is refused like the others rather than crashing.
                auto* copy = Clone(m_T_ArenaTipsView.get(), "Clone arena tips failed: null hero info.",
                                   m_ArenaOpponent != nullptr);
                if (auto* panel = copy->GetComponent<ArenaTipsView>())
                    panel->SetTemplateValue(m_ArenaOpponent);
                break;
            }
            case ETipsType::Null:
                return;
        }
    } catch (const std::exception& e) {
        MDebug::LogError(e.what());
        return;
    }
    // Placed after filling because PlaceTips reads the box size as it is at that moment, and a
    // panel may change while it is filled.
    if (m_tranTipsPos)
        PlaceTips(gameObject(), m_tranTipsPosRoot ? m_tranTipsPosRoot.get() : gameObject(),
                  m_tranTipsPos.get(), 0.5f);
    // Hidden last, since Clone needs the template; from here only the copy remains visible.
    if (m_goTempletRoot)
        m_goTempletRoot->SetActive(false);
}

// Works out where the box's left and top edges should go, clamps them to the screen and moves the
// position root there. With a null argument, no box or no camera, the position stays unchanged.
void TipsView::PlaceTips(Engine::SceneObject* view, Engine::SceneObject* posRoot, Engine::SceneObject* anchor,
                         float cornerFactor) {
    if (!view || !posRoot || !anchor)
        return;
    auto* box = posRoot->GetComponentInChildren<Engine::UIBoxCollider>();
    if (!box)
        box = posRoot->GetComponent<Engine::UIBoxCollider>();
    if (!box) {
        MDebug::LogWarning("tips: no panel box to place");
        return;
    }
    // The box serves only as a ruler here: it is switched off, and its size and centre are still
    // read. It stays off even if no camera is found.
    box->enabled(false);
    const float w = box->size.x, h = box->size.y;
    Engine::SceneObject* boxObject = box->gameObject();
    Engine::SceneObject* boxParent = boxObject->parent() ? boxObject->parent() : boxObject;
    // With size 200 x 100, centre and position at 0 and a factor of 0.5, the corner is (-100, 50),
    // the top left. A factor of 0 would start from the middle of the top edge.
    const Engine::Vector3 corner =
        boxObject->localPosition() + box->center + Engine::Vector3{-cornerFactor * w, 0.5f * h, 0};
    // localPosition is relative to the box's parent, so the anchor is converted into that same
    // space before subtracting.
    const Engine::Vector3 d = boxParent->InverseTransformPoint(anchor->position()) - corner;
    float x = d.x;
    // An anchor to the right of the corner gets the tip on its left. With w = 200, d.x = 300
    // becomes 100, so the box spans 100 to 300 and ends at the anchor.
    if (x > 0)
        x -= w;
    Engine::UICamera* camera = Engine::UICamera::Main();
    if (camera) {
        // The screen corners are converted into the view's space, so the limits are in local units
        // like w and h and not in world units.
        const auto corners = camera->worldCorners();
        const Engine::Vector3 bottomLeft = view->InverseTransformPoint(corners[0]);
        const Engine::Vector3 topRight = view->InverseTransformPoint(corners[2]);
        const Engine::Vector3 bottomRight = view->InverseTransformPoint(corners[3]);
        const float left = bottomLeft.x, top = topRight.y, right = bottomRight.x, bottom = bottomRight.y;
        // The right limit is applied after the left one, so it wins for a box wider than the
        // screen.
        x = std::max(x, left);
        if (x + w > right)
            x = right - w;
        // y is the top edge, raised by h so the box stands above the anchor. With h = 100, top =
        // 320 and d.y = 250, 350 is cut to 320 and the box reaches down to 220. The bottom limit
        // comes last and wins for a box that is too tall.
        float y = std::min(d.y + h, top);
        if (y - h < bottom)
            y = bottom + h;
        Engine::Vector3 target = posRoot->TransformPoint({x, y, d.z});
        // The depth is taken from the parent, so the anchor's own depth does not move the tip in
        // front of or behind its layer.
        if (Engine::SceneObject* parent = posRoot->parent())
            target.z = parent->position().z;
        posRoot->position(target);
        return;
    }
    MDebug::LogWarning("tips: no UI camera; the tip stays where the layout put it");
}

// Closes by the same prefab path that Open used; without a view manager nothing happens.
void TipsView::CloseTips() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(m_strPrefabPath);
}

}  // namespace Zel::Tips::View
