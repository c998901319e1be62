/*
 * Shows the ring hero that the proxy holds at this plate's index. The wheel sets the index once on
 * creation and then moves it by one after each step; every change goes through UpdateName, which
 * fetches the hero again, so the label and HeroId agree.
 */
#include "economy/lottery/LotteryAstrologyItemView.h"

#include "economy/lottery/LotteryProxy.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "hero/model/HeroData.h"
#include "ui/UIMgr.h"

namespace Zel::Lottery::View::Astrology {

void LotteryAstrologyItemView::Awake() {
    Engine::UIBinder parts(gameObject());
    nameLabel = parts.TryGet<Engine::UILabel>("name");
    effectLightNode = gameObject()->Find("light");
}

void LotteryAstrologyItemView::Start() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        if (effectLightNode)
            ui->AddEffect(effectLightNode.get(), LIGHT_EFFECT, ui->GetView(ASTROLOGY_VIEW), true);
}

void LotteryAstrologyItemView::SetIndex(int32_t i) {
    index = i;
    UpdateName();
}

void LotteryAstrologyItemView::AddIndex() {
    // The index wraps within 0..8, matching the wheel's nine slots: 8 is followed by 0, and
    // RemoveIndex takes 0 back to 8.
    index = index >= 8 ? 0 : index + 1;
    UpdateName();
}

void LotteryAstrologyItemView::RemoveIndex() {
    index = index < 1 ? 8 : index - 1;
    UpdateName();
}

void LotteryAstrologyItemView::UpdateName() {
    const Model::LotteryProxy* p = Model::LotteryProxy::Instance();
    // A camp with fewer than nine ring heroes leaves the rest of the plates empty.
    heroData = p ? p->GetHeroNameByIndex(index) : nullptr;
    // The text is written even without a hero, to clear the name of the one shown before.
    if (nameLabel)
        nameLabel->text(heroData ? heroData->NameWithColor() : std::string());
}

uint32_t LotteryAstrologyItemView::HeroId() const {
    return heroData ? heroData->id : 0;
}

}  // namespace Zel::Lottery::View::Astrology
