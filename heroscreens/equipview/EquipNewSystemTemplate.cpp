/*
 * Drives one slot of the screen: Init puts it in its empty state, SetInfo fills it with a worn
 * piece, and GetNeedRes prices further steps for that piece. Init fixes equipType, which SetInfo
 * later uses to choose the frame and to look for a better piece, so Init has to come first.
 * SetInfo stores the piece in _equip, and GetNeedRes reads it from there, returning nothing while
 * the slot is empty. soltState is rewritten along the way to record what the slot currently holds.
 */
#include "heroscreens/equipview/EquipNewSystemTemplate.h"

#include <algorithm>
#include <string>

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILayoutValue.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "game/RecycleResData.h"
#include "hero/equip/EquipNewData.h"
#include "hero/equip/EquipNewInfo.h"
#include "hero/equip/EquipNewStrengData.h"
#include "hero/equip/EquipNewUtil.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/ViewParts.h"

namespace Zel::EquipNew::View {

using GameBase::Language::Language;
using Hero::Model::EquipNewUtil;

namespace {
using UI::ViewParts::Label;
// Accepts null and skips SetActive when the object is already in the wanted state.
void Show(Engine::SceneObject* o, bool on) {
    if (o && o->activeSelf() != on)
        o->SetActive(on);
}
template <class T>
void Show(const Engine::Ref<T>& c, bool on) {
    if (T* p = c.get())
        Show(p->gameObject(), on);
}
bool RefineKind(EquipNewSystemTemplate::Kind k) {
    return k == EquipNewSystemTemplate::Kind::EquipRefine ||
           k == EquipNewSystemTemplate::Kind::TreasureRefine;
}
bool QualityKind(EquipNewSystemTemplate::Kind k) {
    return k == EquipNewSystemTemplate::Kind::EquipQuality ||
           k == EquipNewSystemTemplate::Kind::TreasureQuality;
}
// Quality names sit at consecutive language ids, so quality 3 reads id 100100153.
std::string QualityName(uint32_t q) {
    return Language::GetLanguageById(EquipNewSystemTemplate::WordQualityName + q);
}
}  // namespace

bool EquipNewSystemTemplate::SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) {
    if (key == "equipType") {
        // A negative or non-integer value is refused, since the cast to unsigned would turn -1
        // into a huge part number.
        if (auto v = value.Int(); v && *v >= 0)
            return equipType = static_cast<uint32_t>(*v), true;
    }
    return false;
}

void EquipNewSystemTemplate::Bind() {
    // Awake, Init and SetInfo all call this, so whichever runs first does the lookup and the later
    // calls return at once.
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder parts(gameObject());
    iconRoot = gameObject()->Find("iconRoot");
    equipName = parts.TryGet<Engine::UILabel>("equipName");
    progressValue = parts.TryGet<Engine::UILabel>("progressValue");
    tip = parts.TryGet<Engine::UILabel>("tip");
    slider = parts.TryGet<Engine::UIProgressBar>("slider");
    solt = parts.TryGet<Engine::UISprite>("solt");
    add = parts.TryGet<Engine::UISprite>("add");
    refineIcon = parts.TryGet<Engine::UISprite>("refineIcon");
}

void EquipNewSystemTemplate::Init(int32_t isStreng, int32_t index) {
    Bind();
    // Index 0 gives part 1 in the equipment group and part 5 in the treasure group. This replaces
    // any equipType set from the layout.
    equipType = static_cast<uint32_t>(isStreng == 1 ? index + 1 : index + 5);
    _equip = nullptr;
    currValue = 0;
    soltState = EEquipSoltType::Null;
    if (Engine::UISprite* frame = solt.get()) {
        Show(frame->gameObject(), true);
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            if (auto atlas = ui->GetAtlas("equipslot"))
                frame->atlas(atlas);
        frame->spriteName(isStreng == 1 ? "zhuangbei_0" : "shoushi_0");
    }
    Show(add, false);
    Show(iconRoot.get(), false);
    Show(refineIcon, false);
    Show(tip, true);
    Label(tip, Language::GetLanguageById(WordEmpty));
    // Only the yes or no answer matters here; the piece handed back is not used.
    EquipNewUtil::Piece unworn;
    if (EquipNewUtil::IsHaveEquip(equipType, unworn)) {
        Show(add, true);
        Show(tip, false);
        soltState = EEquipSoltType::HaveBag;
    }
    Label(progressValue, Language::GetLanguageById(WordReached, Language::GetLanguageById(WordRatio, 0, 0)));
    if (Engine::UIProgressBar* bar = slider.get())
        bar->value(0);
    Label(equipName, "");
}

void EquipNewSystemTemplate::SetInfo(Piece equip, const Goal& nextGoal, Kind type) {
    Bind();
    // Without a piece or its data row the slot keeps its present look, which after Init is the
    // empty one.
    if (!equip || !equip->data)
        return;
    const Hero::Model::EquipNewData& row = *equip->data;
    if (Engine::UISprite* frame = solt.get()) {
        // Parts 5 and 6 are the treasures. Their frame sprite follows the quality, so quality 3
        // shows "shoushi_2"; for other parts the frame is hidden once a piece is worn.
        const bool treasure = equipType == 5 || equipType == 6;
        Show(frame->gameObject(), treasure);
        if (treasure)
            frame->spriteName("shoushi_" + std::to_string(static_cast<int32_t>(equip->Quality()) - 1));
    }
    Show(iconRoot.get(), true);
    Show(add, false);
    Show(tip, false);
    _equip = equip;
    // The icon view is created once and reused for later pieces; Init only hides its root.
    if (!resBigView && iconRoot)
        resBigView = UI::GameResUtil::GetBaseResBigView(iconRoot.get(), true);
    if (UI::GameResBigView* icon = resBigView.get()) {
        Game::RecycleResData res(Game::EGameResType::EQUIP, row.newEquipID, 1);
        res.guid = equip->guid;
        icon->IsShowDetail = true;
        icon->isShowName = false;
        icon->Scale(IconScale);
        icon->SetRecycleResData(res);
    }
    Label(equipName, Language::GetLanguageById(row.equipName));
    // currValue has to be in the same unit as the goal's goalVal: refine level, quality or, for
    // the remaining kinds, strengthen level.
    if (RefineKind(type))
        currValue = equip->equipRefine;
    else if (QualityKind(type))
        currValue = equip->Quality();
    else
        currValue = equip->equipStrengthenLevel;
    Show(refineIcon, RefineKind(type) || QualityKind(type));
    std::string text;
    // Stays at 1, a full bar, when there is no next goal. With one, level 30 towards 40 gives
    // 0.75, and level 50 is clamped to 1.
    float ratio = 1;
    if (nextGoal) {
        const uint32_t goal = nextGoal->goalVal;
        const bool below = currValue < goal;
        if (QualityKind(type)) {
            // As for the levels, only the current quality shows as short of the goal.
            const std::string current =
                below ? Language::GetLanguageById(WordShort, QualityName(currValue)) : QualityName(currValue);
            text = Language::GetLanguageById(
                WordReached, Language::GetLanguageById(WordQualities, current, QualityName(goal)));
        } else if (below) {
            text =
                Language::GetLanguageById(WordRatio, Language::GetLanguageById(WordShort, currValue), goal);
        } else {
            text =
                Language::GetLanguageById(WordReached, Language::GetLanguageById(WordRatio, currValue, goal));
        }
        // A threshold of 0 is reached by anything.
        ratio = goal == 0 ? 1.0f
                          : std::clamp(static_cast<float>(currValue) / static_cast<float>(goal), 0.0f, 1.0f);
    } else if (QualityKind(type)) {
        // With no further goal, both sides show the name of quality 9, whatever currValue is.
        const std::string top = QualityName(9);
        text = Language::GetLanguageById(WordReached, Language::GetLanguageById(WordQualities, top, top));
    } else {
        // The current level stands on both sides, for example 40 and 40.
        text = Language::GetLanguageById(WordReached,
                                         Language::GetLanguageById(WordRatio, currValue, currValue));
    }
    Label(progressValue, text);
    if (Engine::UIProgressBar* bar = slider.get())
        bar->value(ratio);
    soltState = EEquipSoltType::Have;
    EquipNewUtil::Piece better;
    // Runs after soltState is set to Have, because a hit replaces that with HaveBagPerfect and
    // also lights the icon's red point.
    const bool perfect = EquipNewUtil::IsHavePerfect(equipType, equip.get(), better);
    if (UI::GameResBigView* icon = resBigView.get())
        icon->IsShowRedPoint(perfect);
    if (perfect)
        soltState = EEquipSoltType::HaveBagPerfect;
}

std::vector<Game::GameResData> EquipNewSystemTemplate::GetNeedRes(const Goal&, Kind type,
                                                                  uint32_t times) const {
    // Costs are appended step by step and not merged, so the same resource can appear several
    // times and the caller has to add them up.
    std::vector<Game::GameResData> out;
    if (!gameObject()->activeInHierarchy() || !_equip || !_equip->data || times == 0)
        return out;
    const Hero::Model::EquipNewData& row = *_equip->data;
    for (uint32_t i = 0; i < times; ++i) {
        if (RefineKind(type)) {
            // Stops at the refine limit, so fewer steps than asked may be priced: at refine 3 with
            // limit 5, five requested steps yield the costs of levels 4 and 5 only.
            if (_equip->equipRefine + i >= row.refineLim)
                break;
            // Costs are keyed by the level being reached, hence the + 1. A level without an entry
            // adds nothing, but the loop goes on.
            auto it = row.refineResDataDic.find(_equip->equipRefine + i + 1);
            if (it != row.refineResDataDic.end())
                out.insert(out.end(), it->second.begin(), it->second.end());
        } else if (type == Kind::EquipStreng || type == Kind::TreasureStreng) {
            if (_equip->equipStrengthenLevel + i >= EquipNewUtil::EquipNewStrengLimit())
                break;
            auto step =
                Hero::Model::EquipNewStrengData::GetEquipNewStrengData(_equip->equipStrengthenLevel + i + 1);
            // The price depends on the piece's costID as well as the level, and only the first
            // entry of the returned list is counted.
            const auto* cost = step ? step->GetStrengCost(row.costID) : nullptr;
            if (cost && !cost->empty())
                out.push_back(cost->front());
        }
    }
    return out;
}

}  // namespace Zel::EquipNew::View
