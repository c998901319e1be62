/*
 * Builds the attribute texts, price display, rate bar and upgrade steps that wing views have in
 * common, all as static functions without state of their own. `Cost` and `CanPay` decide whether
 * an attempt is possible, and `TryUpgrade` rests on both. `GetBigSkillNameByHeroinfo` produces a
 * format string that `SubstituteUltimate` fills in. `SliderEffect` and `AutoUpgrade` are
 * coroutines that run over many frames, so they take their arguments by value.
 */
#include "heroscreens/view/WingsText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "framework/lang/Format.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/EPropertyType.h"
#include "game/PropertyData.h"
#include "game/UiSkillType.h"
#include "hero/model/ComboSkillData.h"
#include "hero/model/HeroController.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroGrowthRules.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/SkillData.h"
#include "hero/model/WingsData.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Hero::View {

using GameBase::Language::Language;

std::string WingsText::Describe(const Model::WingsData& row, const std::vector<uint32_t>& types) {
    const Game::PropertyData value =
        Game::PropertyData::CalProperty(row.wingsBaseValue, row.wingsAddValue, 0);
    const Game::PropertyData percent =
        Game::PropertyData::CalProperty(row.wingsBasePercent, row.wingsAddPercent, 0);
    std::vector<Game::EPropertyType> list;
    for (uint32_t t : types) list.push_back(static_cast<Game::EPropertyType>(t));
    return UI::UIUtil::GetPropertyDataDescribe(&value, &percent, false, false, list);
}

// The result is a format string, not text to show: `{0}` stands for the ultimate's level and `{1}`
// for the combo's. An ultimate A with a combo B gives "ALv.{0}", a line break, then "BLv.{1}".
// Skills without a row are passed over.
std::string WingsText::GetBigSkillNameByHeroinfo(const Model::HeroInfo& hero) {
    std::string text;
    if (!hero.data)
        return text;
    for (uint32_t id : hero.data->skillIdArr) {
        auto skill = Model::SkillData::GetSkillData(id);
        if (skill && Game::UiSkillTypeOf(skill->uiSkillType) == Game::UiSkillType::Unique &&
            skill->eSkillType == Model::ESkillType::DaZhao)
            text += Language::GetLanguageById(skill->nameWordsId) + "Lv.{0}";
    }
    for (uint32_t id : hero.data->combosSkillIDArr) {
        auto combo = Model::ComboSkillData::GetComboSkillData(id);
        auto skill = combo ? Model::SkillData::GetSkillData(combo->skillID) : nullptr;
        if (skill)
            text += "\n" + Language::GetLanguageById(skill->nameWordsId) + "Lv.{1}";
    }
    return text;
}

// Worked example: if the attribute is named "Ultimate", the line "Ultimate+2" is cut out and the
// format "FireLv.{0}" takes its place as "FireLv.3". Lines before and after it stay as they are,
// and only the first match is replaced.
std::string WingsText::SubstituteUltimate(const std::string& text, const Model::HeroInfo& hero) {
    const std::string format = GetBigSkillNameByHeroinfo(hero);
    if (format.empty())
        return text;
    const std::string marker = UI::UIUtil::GetPropertyNameByType(Game::EPropertyType::DaZhaoLv) + "+";
    const size_t at = text.find(marker);
    if (at == std::string::npos)
        return text;
    const size_t from = at + marker.size();
    // The attribute may stand on the last line, which has no line break after it; the line then
    // ends with the text.
    size_t end = text.find('\n', from);
    if (end == std::string::npos)
        end = text.size();
    int64_t n = 0;
    // The number must fill the rest of the line. "+2" passes, while "+2%" stops before the end and
    // an empty rest is an error; both leave the text unchanged.
    const auto [ptr, ec] = std::from_chars(text.data() + from, text.data() + end, n);
    if (ec != std::errc() || ptr != text.data() + end) {
        GameBase::MDebug::LogWarning("wings: no level after the ultimate-skill attribute in \"" + text +
                                     "\"");
        return text;
    }
    std::string names;
    try {
        // The level is passed twice because the format may use `{0}`, `{1}` or both.
        names = Zel::Format(format, n + 1, n + 1);
    } catch (const std::exception&) {
        return text;  // a skill name with braces of its own
    }
    // `end` is at the line break itself, so the break is kept and the next line stays separate.
    return text.substr(0, at) + names + text.substr(end);
}

// The pointer belongs to the row and is good only as long as the row is. Null covers both a
// missing row and a row without a price.
const Game::GameResData* WingsText::Cost(const Model::WingsData* row) {
    return row && !row->upNeedResList.empty() ? &row->upNeedResList.front() : nullptr;
}

// False can also mean there is no price at all, so a caller that needs to tell this from a
// shortage must ask `Cost` first.
bool WingsText::CanPay(const Model::WingsData* row) {
    const Game::GameResData* cost = Cost(row);
    return cost && UI::GameResUtil::GetGameResCount(*cost, true) >= cost->count;
}

// With three non-zero values and one non-zero percent the first four arrows show. A null row hides
// them all, and null entries in the list still use up their place.
void WingsText::ShowArrows(const std::vector<Engine::Ref<Engine::SceneObject>>& arrows,
                           const Model::WingsData* row) {
    const size_t shown = row ? row->wingsBaseValue.GetPropertiesNotZero().size() +
                                   row->wingsBasePercent.GetPropertiesNotZero().size()
                             : 0;
    for (size_t i = 0; i < arrows.size(); ++i)
        if (Engine::SceneObject* arrow = arrows[i].get())
            arrow->SetActive(i < shown);
}

std::string WingsText::RateText(uint32_t rate, uint32_t luckyMax) {
    return rate < luckyMax ? Language::GetLanguageById(WordRate, rate, luckyMax)
                           : Language::GetLanguageById(WordRateFull);
}

// With an old rate of 20, a new one of 50 and speed 2, `d` is 30; a frame of 0.1 s takes off 6, so
// the bar stands at 26 and arrives after about 0.5 s. `speed` must be above 0, or `r` never
// reaches 0. An unchanged rate skips the loop and only sets the label.
Engine::Task WingsText::SliderEffect(std::shared_ptr<Model::HeroInfo> hero,
                                     std::shared_ptr<const Model::WingsData> row,
                                     Engine::Ref<Engine::UIProgressBar> slider,
                                     Engine::Ref<Engine::UILabel> label, float speed, uint32_t oldRate) {
    if (!hero || !row)
        co_return;
    // Both rates become floats before the subtraction, since an unsigned difference would wrap
    // round when the rate has dropped.
    const float d = static_cast<float>(hero->WingRate()) - static_cast<float>(oldRate);
    float r = d;
    while (r != 0) {
        const float step = Engine::Time::deltaTime() * std::fabs(d) * speed;
        // The remainder is stopped at exactly 0 from either side; without that it would overshoot
        // and the `r != 0` loop would not end.
        r = r > 0 ? std::max(0.0f, r - step) : std::min(0.0f, r + step);
        // The widget is looked up again on each pass because it may be gone after a wait. A
        // `luckyMax` of 0 shows a full bar and avoids the division.
        if (Engine::UIProgressBar* bar = slider.get())
            bar->value(row->luckyMax == 0 ? 1.0f
                                          : std::clamp((static_cast<float>(hero->WingRate()) - r) /
                                                           static_cast<float>(row->luckyMax),
                                                       0.0f, 1.0f));
        if (r != 0)
            co_await Engine::NextFrame();
    }
    if (Engine::UILabel* l = label.get())
        l->text(RateText(hero->WingRate(), row->luckyMax));
}

// `icon` is the caller's own reference: the icon made on the first call is stored there, and later
// calls only give it the new cost.
uint64_t WingsText::ShowCost(const Game::GameResData& cost, Engine::SceneObject* iconParent,
                             Engine::Ref<UI::GameResBigView>& icon, Engine::UILabel* needCount,
                             Engine::UILabel* ownedCount, const Engine::Color& normal) {
    if (!icon && iconParent) {
        UI::TransformUtil::ClearChildren(iconParent, true);
        if (UI::GameResBigView* made = UI::GameResUtil::GetGameResBigView(iconParent)) {
            made->isShowResDrop = true;
            made->Scale(80);
            icon = made;
        }
    }
    if (UI::GameResBigView* shown = icon.get())
        shown->GameResData(cost);
    if (needCount)
        needCount->text(std::to_string(cost.count));
    const uint64_t owned = UI::GameResUtil::GetGameResCount(cost, true);
    if (ownedCount) {
        // Both branches set the colour, because the label is reused and would otherwise keep the
        // one from the previous call.
        if (owned < cost.count) {
            ownedCount->color(Engine::Color{1, 1, 1, 1});
            ownedCount->text(Language::GetLanguageById(WordOwnedShort, owned));
        } else {
            ownedCount->color(normal);
            ownedCount->text(std::to_string(owned));
        }
    }
    return owned;
}

void WingsText::ClearRows(const RowLabels& labels) {
    for (Engine::UILabel* l : {labels.currName, labels.nextName, labels.currProperty, labels.nextProperty})
        if (l)
            l->text("");
}

void WingsText::ShowRows(const RowLabels& labels, const Model::HeroInfo& hero, const Model::WingsData& curr,
                         const Model::WingsData* next,
                         const std::function<std::string(const Model::WingsData&)>& describe) {
    // Emptying the lines first is what blanks the next row when `next` is null.
    ClearRows(labels);
    auto set = [](Engine::UILabel* l, const std::string& text) {
        if (l)
            l->text(text);
    };
    set(labels.currName, curr.NameWithColor());
    set(labels.currProperty, describe(curr));
    if (next) {
        set(labels.nextName, next->NameWithColor());
        set(labels.nextProperty, describe(*next));
    }
    if (labels.slider)
        labels.slider->value(Model::HeroGrowthRules::WingsRateFraction(hero.WingRate(), curr.luckyMax));
    set(labels.rateLabel, Language::GetLanguageById(WordRate, hero.WingRate(), curr.luckyMax));
}

// True means the attempt was dealt with, not that a request went out: a shortage shows the tips,
// skips `beforeSend` and still returns true.
bool WingsText::TryUpgrade(const Model::WingsData* row, uint32_t heroId,
                           const std::function<void()>& beforeSend) {
    const Game::GameResData* cost = Cost(row);
    if (!cost)
        return false;
    if (!CanPay(row)) {
        UI::UIUtil::ShowResTips(*cost, Game::ResTipsType::Normal);
        return true;
    }
    if (beforeSend)
        beforeSend();
    if (Controller::HeroController* controller = Controller::HeroController::instance)
        controller->DoUpWings(heroId);
    return true;
}

// `steps` lives in the coroutine, so whatever its functions capture must outlast the whole run. Of
// its functions only `progress` may be empty; the others are called without a test.
Engine::Task WingsText::AutoUpgrade(AutoSteps steps, float duration, float pause) {
    auto progress = [&steps](float value) {
        if (steps.progress)
            steps.progress(value);
    };
    progress(0);
    // A shortage at the very start stops the mode silently; the tips are kept for one that appears
    // after a wait.
    if (!steps.canPay()) {
        steps.stop();
        co_return;
    }
    float timer = 0;
    while (true) {
        co_await Engine::NextFrame();
        timer += Engine::Time::deltaTime();
        if (duration > 0)
            progress(std::clamp(timer / duration, 0.0f, 1.0f));
        // The time must pass `duration`, not just reach it, so even a duration of 0 waits for at
        // least one frame.
        if (timer <= duration)
            continue;
        if (!steps.canPay()) {
            steps.showShort();
            steps.stop();
            co_return;
        }
        steps.attempt();
        // The attempt itself may have switched the mode off, so the loop ends here without calling
        // `stop` again.
        if (!steps.running())
            co_return;
        co_await Engine::WaitSeconds(pause);
        // Starting again from 0 keeps the pause from counting towards the next wait.
        timer = 0;
        progress(0);
        co_await Engine::NextFrame();
    }
}

}  // namespace Zel::Hero::View
