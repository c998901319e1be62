/*
 * Runs a recycle part with several slots: it binds the labels and one effect per slot, fills in
 * the wording, restarts the effects of filled slots when a result arrives, and offers a sorted
 * hero preview. Awake binds the widgets and then calls Init; Start shows the records RecycleProxy
 * already holds. Slots and effects are matched by index, so soltList and effectList must keep the
 * same order.
 */
#include "items/recycle/RecycleResViewHeroAndRecruitToken.h"

#include <string>

#include "engine/SafeSort.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroUtil.h"
#include "items/recycle/SoltTempletView.h"

namespace Zel::Recycle::View {

// Thread local, so a function installed on one thread is not seen on another. While it is empty,
// ClickHeroPreviewHandler just logs a warning.
thread_local std::function<void(const std::vector<std::shared_ptr<const Hero::Model::HeroData>>&)>
    RecycleResViewHeroAndRecruitToken::openRecruitPreview;

using GameBase::MDebug;
using GameBase::Language::Language;

namespace {
void Word(const Engine::Ref<Engine::UILabel>& label, uint32_t word) {
    if (label)
        label->text(Language::GetLanguageById(word));
}
}  // namespace

void RecycleResViewHeroAndRecruitToken::Awake() {
    RecycleResBase::Awake();
    Engine::UIBinder parts(gameObject());
    resolveLabel = parts.TryGet<Engine::UILabel>("btnResolve/Label");
    autoAddLabel = parts.TryGet<Engine::UILabel>("btnAutoAdd/Label");
    helpDesc = parts.TryGet<Engine::UILabel>("helpDesc");
    heroPreview = parts.TryGet<Engine::UILabel>("btnPreview/Label");
    effectList.clear();
    // Each slot gets an entry, so index i here stays slot i; with five slots the names run from
    // effect0 to effect4.
    for (uint32_t i = 0; i < SlotCount(); ++i)
        effectList.emplace_back(gameObject()->Find("effects/effect" + std::to_string(i)));
    RegisterMessage("ClickHeroPreviewHandler",
                    [this](const Engine::MessageArg&) { ClickHeroPreviewHandler(); });
    RegisterListener();
    // The screen may have initialised the part before it first became active, without its widgets.
    Init();
}

void RecycleResViewHeroAndRecruitToken::Start() {
    // Records may have been placed before this part started, so they are read once here. Without a
    // proxy or a map the slots stay as they are.
    if (const auto* proxy = Model::RecycleProxy::Instance())
        if (const SlotMap* map = proxy->GetResDic(recycleType))
            UpdateSelectRes(recycleType, *map);
}

void RecycleResViewHeroAndRecruitToken::Init() {
    for (auto& effect : effectList)
        if (effect)
            effect->SetActive(false);
    isInit = true;
    InitUIWords();
    RecycleResBase::Init();
}

void RecycleResViewHeroAndRecruitToken::InitUIWords() {
    Word(resolveLabel, 10710004);
    Word(autoAddLabel, 10710005);
    Word(helpDesc, 10710013);
    Word(heroPreview, 139000001);
}

void RecycleResViewHeroAndRecruitToken::RecycleGetItem(Game::ERecycleType type,
                                                       const std::vector<Game::GameResData>& list) {
    if (type != recycleType)
        return;
    // The shorter list sets the bound. With just slots 0 and 2 filled, effect0 and effect2 restart
    // and the others are left alone.
    for (size_t i = 0; i < soltList.size() && i < effectList.size(); ++i) {
        SoltTempletView* slot = soltList[i].get();
        Engine::SceneObject* effect = effectList[i].get();
        if (!slot || !slot->resData || !effect)
            continue;
        // Off and on again restarts the effect.
        if (effect->activeSelf())
            effect->SetActive(false);
        effect->SetActive(true);
    }
    StartSetState(list);
}

void RecycleResViewHeroAndRecruitToken::ClickHeroPreviewHandler() {
    std::vector<std::shared_ptr<const Hero::Model::HeroData>> heroes;
    for (const auto& [id, row] : Hero::Model::HeroData::GetHeroDataDic())
        if (row && row->isShowInTeam)
            heroes.push_back(row);
    // The comparison gives a signed number; testing it for below zero makes it a "comes before"
    // test, so two equal heroes give false both ways.
    Engine::SafeSort(heroes, [](const auto& a, const auto& b) {
        return Hero::Model::HeroUtil::compareHeroesByBaseStar(*a, *b) < 0;
    });
    if (openRecruitPreview) {
        openRecruitPreview(heroes);
        return;
    }
    MDebug::LogWarning("recycle: hero preview of " + std::to_string(heroes.size()) +
                       " heroes; there is no recruit preview window");
}

}  // namespace Zel::Recycle::View
