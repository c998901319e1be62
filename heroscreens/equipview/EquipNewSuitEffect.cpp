/*
 * Gives each quality step its own effect object and switches on the one that fits a quality.
 * Position i in effectList stands for step i + 1 and quality i + 2. Awake finds the entries,
 * AddEffects fills them once, and Show hides all of them before it turns one on.
 */
#include "heroscreens/equipview/EquipNewSuitEffect.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/effects/ParticleScale.h"
#include "engine/ui/UILayoutValue.h"
#include "ui/UIMgr.h"

namespace Zel::EquipNew::View {

std::string EquipNewSuitEffect::EffectName(int32_t type, int32_t step) {
    const char* prefix = type == 1   ? "ui_small_equipsuit0"
                         : type == 2 ? "ui_middle_equipsuit0"
                         : type == 3 ? "ui_fp_equipsuit0"
                                     : "ui_equipsuit0";
    // The prefix already ends in 0, so type 1 with step 3 gives "ui_small_equipsuit03".
    return prefix + std::to_string(step);
}

void EquipNewSuitEffect::Awake() {
    if (!effectList.empty())
        return;
    // A missing child still takes its place as an empty entry, which keeps position and step in
    // line.
    for (int i = 1; i <= Steps; ++i)
        effectList.emplace_back(gameObject()->FindChild("effect_" + std::to_string(i)));
}

bool EquipNewSuitEffect::SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) {
    if (key == "effectType") {
        if (auto v = value.Int())
            return effectType = *v, true;
        return false;
    }
    if (key == "target") {
        target = value.Object();
        return target.assigned();
    }
    return false;
}

void EquipNewSuitEffect::AddEffects() {
    // Before Awake (an object not yet shown) the steps are still to be found: nothing to add yet.
    if (m_effectsAdded || effectList.empty())
        return;
    // Set before the Init call below, because Init calls AddEffects again and the flag ends that
    // second call.
    m_effectsAdded = true;
    UI::UIMgr* ui = UI::UIMgr::Instance();
    for (size_t i = 0; i < effectList.size(); ++i)
        if (Engine::SceneObject* entry = effectList[i].get(); entry && ui)
            ui->AddEffect(entry, EffectName(effectType, static_cast<int32_t>(i) + 1), nullptr, true);
    // Adding shows the entries; a frame shows only when asked.
    Init();
}

void EquipNewSuitEffect::Init() {
    AddEffects();
    for (const auto& entry : effectList)
        if (Engine::SceneObject* o = entry.get(); o && o->activeSelf())
            o->SetActive(false);
}

void EquipNewSuitEffect::Show(uint32_t quality) {
    Init();
    // Quality 4 gives index 2; 0 and 1 count as 2 and give index 0, and 9 counts as 6 and gives
    // index 4.
    const uint32_t clamped = std::clamp<uint32_t>(quality, 2, 6);
    const size_t index = clamped - 2;
    if (index >= effectList.size())
        return;
    Engine::SceneObject* entry = effectList[index].get();
    if (!entry)
        return;
    entry->SetActive(true);
    if (m_onceTime)
        return;
    // Scaling covers all steps in one go and is not repeated, so a target set or resized later has
    // no effect. A call that found no entry returned earlier and leaves the scaling to a later
    // one.
    m_onceTime = true;
    const float factor = target ? target->localScale().x : 1.0f;
    for (const auto& e : effectList)
        if (Engine::SceneObject* o = e.get())
            Engine::ParticleScale::ScaleAll(o, factor);
}

int32_t EquipNewSuitEffect::ShownIndex() const {
    for (size_t i = 0; i < effectList.size(); ++i)
        if (Engine::SceneObject* o = effectList[i].get(); o && o->activeSelf())
            return static_cast<int32_t>(i);
    return -1;
}

}  // namespace Zel::EquipNew::View
