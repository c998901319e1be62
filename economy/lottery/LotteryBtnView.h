#pragma once

#include <cstdint>
#include <string>

#include "economy/lottery/LotteryTypes.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/UILayoutTarget.h"

namespace Engine {
class UILabel;
class UISprite;
class UITexture;
}  // namespace Engine

namespace Zel::Lottery::View {

// The base of the copper, hero and astrology draw buttons: price icon and amount, countdown or free draws
// left, discount badge, description and red dot, for the family `type` set in the layout.
class LotteryBtnView : public Engine::Component, public Engine::UILayoutTarget {
public:
    // The background materials, loaded through the language folders.
    static constexpr const char* NORMAL_BG = "texture/zhaomu_hong_bg";
    static constexpr const char* EASY_BG = "texture/zhaomu_cheng_bg";
    static constexpr const char* ASTROLOGY_BG = "texture/zhaomu_anjin_bg";

    Engine::Ref<Engine::UISprite> spritePrice;
    Engine::Ref<Engine::UILabel> labelPrice, labelTime, labelDiscount, labelBuyNum, labelGiveNum;
    Engine::Ref<Engine::SceneObject> labelDescT, reminder;
    Engine::Ref<Engine::UITexture> textureBg;
    Model::eLotteryType type = Model::eLotteryType::Normal;

    void SetReminderVisible(bool isShow);
    virtual void RefreshTime() {}
    bool SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) override;

protected:
    void Awake() override;
    void Start() override;
    // The description word and the background texture ("" for none) of the kind.
    virtual uint32_t DescriptionWord() const = 0;
    virtual const char* Background() const = 0;
    virtual void OnCreated() {}
    int32_t Type() const { return static_cast<int32_t>(type); }
    // The cooldown of the button's slot.
    uint32_t Cooldown() const;
};

}  // namespace Zel::Lottery::View
