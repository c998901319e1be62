/*
 * Builds a hero's page by cloning template blocks into a scrolling table. Each new hero, reload or
 * re-enabling runs the same rebuild, which clears the old clones and then follows one of two paths
 * chosen by isShowSkill. The normal path can create a base block and remembers it in baseView; the
 * click messages work through that reference and do nothing while it is null. Layout flags are
 * merely stored when they arrive, so they take effect at the next rebuild.
 */
#include "heroscreens/view/HeroViewInfo.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILayoutValue.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITable.h"
#include "game/EPropertyType.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"
#include "heroscreens/view/InfoTemplates.h"
#include "heroscreens/view/SkillTemplateView.h"
#include "ui/util/TransformUtil.h"

namespace Zel::Hero::View {

namespace {
// The object a template block sits on, the one that is cloned.
template <class Block>
Engine::SceneObject* ObjectOf(const Engine::Ref<Block>& model) {
    // A template absent from the layout yields null, which CreateTemplate passes on as null, so
    // its block is left out.
    Block* block = model.get();
    return block ? block->gameObject() : nullptr;
}
}  // namespace

void HeroViewInfo::Awake() {
    Bind();
    const std::pair<const char*, void (HeroViewInfo::*)()> clicks[] = {
        {"ClickNormalSkillDesc", &HeroViewInfo::ClickNormalSkillDesc},
        {"ClickUniqueSkillDesc", &HeroViewInfo::ClickUniqueSkillDesc},
        {"ClickComboSkillDesc", &HeroViewInfo::ClickComboSkillDesc},
        {"ClickHPDesc", &HeroViewInfo::ClickHPDesc},
        {"ClickPADesc", &HeroViewInfo::ClickPADesc},
        {"ClickPDDesc", &HeroViewInfo::ClickPDDesc},
        {"ClickMDDesc", &HeroViewInfo::ClickMDDesc},
        {"HideSkillDesc", &HeroViewInfo::HideSkillDesc},
    };
    // The handlers outlive the local table, so each lambda copies its member pointer. The copy is
    // made with an initialiser because a structured binding can't be captured directly before
    // C++20.
    for (const auto& [name, method] : clicks)
        RegisterMessage(name, [this, m = method](const Engine::MessageArg&) { (this->*m)(); });
}

// Returns true only if the key names one of these flags and the value reads as a boolean.
// Otherwise the flag keeps its value and the caller gets false.
bool HeroViewInfo::SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) {
    bool* flag = key == "isShowFate"         ? &isShowFate
                 : key == "isShowSkill"      ? &isShowSkill
                 : key == "isShowBreakSkill" ? &isShowBreakSkill
                 : key == "isNewBaseInfo"    ? &isNewBaseInfo
                 : key == "isShowFateBtn"    ? &isShowFateBtn
                 : key == "isIllustrated"    ? &isIllustrated
                                             : nullptr;
    if (!flag)
        return false;
    if (auto b = value.Bool()) {
        *flag = *b;
        return true;
    }
    return false;
}

void HeroViewInfo::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::SceneObject* o = gameObject();
    Engine::UIBinder b(o);
    // Each part is looked up only while its reference is empty, so one assigned beforehand wins
    // over the path in the layout.
    if (!scrollView)
        scrollView = b.TryGet<Engine::UIScrollView>("scrollView");
    if (!parent)
        parent = o->Find("scrollView/table");
    if (!table)
        table = b.TryGet<Engine::UITable>("scrollView/table");
    if (!BaseInfoParent)
        BaseInfoParent = o->Find("BaseInfoParent");
    if (!ptv)
        ptv = b.TryGet<PropertyTemplateView>("templates/ptv");
    if (!bitv)
        bitv = b.TryGet<BaseInfoTemplateView>("templates/bitv");
    if (!fvTemplate)
        fvTemplate = b.TryGet<FateView>("templates/fvTemplate");
    if (!stv)
        stv = b.TryGet<SkillTemplateView>("templates/stv");
    if (!btv)
        btv = b.TryGet<BreakTemplateView>("templates/btv");
    if (!hvifbt)
        hvifbt = b.TryGet<HeroViewInfoFateBtnTemplate>("templates/hvifbt");
    if (!nullTemplate)
        nullTemplate = o->Find("templates/nullTemplate");
}

void HeroViewInfo::OnEnable() {
    // A tab brought back shows its hero afresh, from the top.
    if (_heroInfo)
        HeroInfo(_heroInfo);
    // The skill path of SetInfo does not reset the scroll position itself, so this call covers it
    // too.
    if (scrollView)
        scrollView->ResetPosition();
}

void HeroViewInfo::HeroInfo(std::shared_ptr<Model::HeroInfo> hero) {
    _heroInfo = std::move(hero);
    if (_heroInfo)
        SetInfo();
}

// Rebuilds from the hero already held, so that changes made inside that object become visible.
void HeroViewInfo::Reload() {
    if (_heroInfo)
        SetInfo();
}

Engine::SceneObject* HeroViewInfo::CreateTemplate(const Engine::SceneObject* original,
                                                  Engine::SceneObject* parent) {
    if (!original || !parent)
        return nullptr;
    return TemplateView::CreateTemplate(original, parent);
}

// Used by both paths of SetInfo, which has already made sure that the hero and its data row exist;
// they are dereferenced here without a check.
void HeroViewInfo::AddBreakBlock() {
    Engine::SceneObject* copy = CreateTemplate(ObjectOf(btv), parent.get());
    auto* block = copy ? copy->GetComponent<BreakTemplateView>() : nullptr;
    if (!block)
        return;
    block->SetInfo(_heroInfo->data->skillIdArr, _heroInfo);
    tempList.emplace_back(block);
}

void HeroViewInfo::SetInfo() {
    Bind();
    // Leaves before anything is cleared, so without a parent or a data row the existing blocks
    // remain.
    if (!parent || !_heroInfo->data)
        return;
    // Old clones go before new ones are added, otherwise each refresh would lengthen the column.
    // The list and baseView are emptied along with them so that neither refers to a removed block.
    UI::TransformUtil::ClearChildren(parent.get(), true);
    if (BaseInfoParent)
        UI::TransformUtil::ClearChildren(BaseInfoParent.get(), true);
    tempList.clear();
    baseView = nullptr;
    const Model::HeroData& row = *_heroInfo->data;
    if (!isShowSkill) {
        if (bitv) {
            // The template itself is switched off; only its clone is meant to be seen.
            bitv->gameObject()->SetActive(false);
            // In the new style the base block sits outside the scrolling table, under
            // BaseInfoParent. If the layout lacks that object, the block goes into the table like
            // the others.
            Engine::SceneObject* under =
                isNewBaseInfo && BaseInfoParent ? BaseInfoParent.get() : parent.get();
            if (Engine::SceneObject* copy = CreateTemplate(bitv->gameObject(), under))
                baseView = copy->GetComponent<BaseInfoTemplateView>();
            if (baseView) {
                baseView->SetInfo(_heroInfo, isIllustrated);
                tempList.emplace_back(baseView.get());
            }
        }
        if (isShowBreakSkill) {
            // In the new style a spacer row precedes the break skills. It is listed among the
            // blocks only if it carries a TemplateView.
            if (isNewBaseInfo)
                if (Engine::SceneObject* spacer = CreateTemplate(nullTemplate.get(), parent.get()))
                    if (auto* block = spacer->GetComponent<TemplateView>())
                        tempList.emplace_back(block);
            AddBreakBlock();
        }
        if (isShowFate)
            if (Engine::SceneObject* copy = CreateTemplate(ObjectOf(fvTemplate), parent.get()))
                if (auto* block = copy->GetComponent<FateView>()) {
                    block->SetInfo(_heroInfo);
                    tempList.emplace_back(block);
                }
        if (isShowFateBtn)
            if (Engine::SceneObject* copy = CreateTemplate(ObjectOf(hvifbt), parent.get()))
                if (auto* block = copy->GetComponent<HeroViewInfoFateBtnTemplate>()) {
                    block->SetInfo(row.fateIDArr);
                    tempList.emplace_back(block);
                }
        // Laid out once all blocks are in place, and the scroll view is reset after that, when the
        // content has its final arrangement.
        if (table)
            table->Reposition();
        if (scrollView)
            scrollView->ResetPosition();
        if (baseView) {
            // The skill icons are filled last, and both kinds of pop-up start closed.
            baseView->SetSkillInfo(_heroInfo);
            baseView->HideSkillDesc();
            baseView->HidePropertyDesc();
        }
        return;
    }
    const float dazhao =
        _heroInfo->HeroPD() ? _heroInfo->HeroPD()->GetProperty(Game::EPropertyType::DaZhaoLv) : 0.0f;
    // The property is a float, and converting NaN or infinity to an integer is undefined, so these
    // become 0, as do negative values and a hero without properties. A value of 3.7 gives level 3.
    const uint32_t level = dazhao > 0 && std::isfinite(dazhao) ? static_cast<uint32_t>(dazhao) : 0;
    Engine::SceneObject* skills = CreateTemplate(ObjectOf(stv), parent.get());
    if (auto* block = skills ? skills->GetComponent<SkillTemplateView>() : nullptr) {
        block->SetInfo(row.skillIdArr, row.combosSkillIDArr, level);
        tempList.emplace_back(block);
    }
    if (isShowBreakSkill)
        AddBreakBlock();
    if (table)
        table->Reposition();
    // Must follow Reposition: the height the table assigned is kept, while x and z are set back to
    // 0.
    if (skills) {
        const Engine::Vector3 at = skills->localPosition();
        skills->localPosition({0, at.y, 0});
    }
}

// Null before the first build, in skill mode, and when the base template is missing.
BaseInfoTemplateView* HeroViewInfo::BaseView() const {
    return baseView.get();
}

void HeroViewInfo::HideSkillDesc() {
    if (baseView) {
        baseView->HideSkillDesc();
        baseView->HidePropertyDesc();
    }
}

// The index comes from the click methods: 0 normal, 1 unique, 2 combo. In skill mode there is no
// base block and the click is ignored.
void HeroViewInfo::ShowSkill(int index) {
    if (baseView)
        baseView->ShowSkillDesc(index);
}

// Indexes run from 0 to 3 in the order HP, PA, PD, MD.
void HeroViewInfo::ShowProperty(int index) {
    if (baseView)
        baseView->ShowPropertyDesc(index);
}

}  // namespace Zel::Hero::View
