/*
 * Draws one guild skill tile: name, icon, level, bonus, price and lock state. SetData fills the
 * whole tile, while the two refresh methods redraw parts of it after an unlock or a level-up,
 * reading the current state from the guild proxy. The tile keeps two rows, that of the current
 * level for the texts and that of the next level for the price.
 */
#include "social/guild/GuildTechItemTemplate.h"

#include "game/EBaseResType.h"
#include "social/guild/GuildController.h"
#include "social/guild/GuildProxy.h"
#include "social/guild/GuildSkillData.h"
#include "social/guild/GuildViewUtil.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Guild::View {

namespace {
using U = GuildViewUtil;
using GameBase::Language::Language;
using Model::GuildProxy;
using Model::GuildSkillData;
}  // namespace

void GuildTechItemTemplate::Awake() {
    Bind();
    RegisterMessage("ClickSkill", [this](const Engine::MessageArg&) { ClickSkill(); });
}

// Called from Awake and from the drawing methods, because a tile can be given data before it has
// woken; the flag makes repeated calls free.
void GuildTechItemTemplate::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::SceneObject* self = gameObject();
    lbSkillName = U::Get<Engine::UILabel>(self, "lbSkillName");
    lbLevel = U::Get<Engine::UILabel>(self, "lbLevel");
    lbAddProp = U::Get<Engine::UILabel>(self, "lbAddProp");
    lbLvUpCost = U::Get<Engine::UILabel>(self, "lbLvUpCost");
    spSkillIcon = U::Get<Engine::UISprite>(self, "spSkillIcon");
    spCoinIcon = U::Get<Engine::UISprite>(self, "spCoinIcon");
    goGuildSkillNotUnlocked = self->Find("goGuildSkillNotUnlocked");
}

void GuildTechItemTemplate::SetData(uint8_t skillId, int32_t level) {
    _skillId = skillId;
    // For level 3 these are positions 2 and 3, the third and fourth rows. At level 0 both give the
    // first row, and at the last level both give the last.
    _data = GuildSkillData::GetSkillDataByIDAndLevel(skillId, static_cast<int64_t>(level) - 1);
    _nextData = GuildSkillData::GetSkillDataByIDAndLevel(skillId, level);
    Bind();
    U::Sprite(spSkillIcon.get(), "guildskill", _nextData ? _nextData->skillIcon : "");
    U::Text(lbSkillName.get(), _data ? Language::GetLanguageById(_data->nameUIWordsID) : std::string());
    ShowLevel(level < 1 ? 0 : static_cast<uint32_t>(level));
    GuildProxy* proxy = GuildProxy::Instance();
    ShowLock(proxy && proxy->GuildSkillUnlocked(skillId));
}

void GuildTechItemTemplate::ShowLevel(uint32_t level) {
    Bind();
    Engine::UILabel* add = lbAddProp.get();
    // At level 0 the lookup still yields the first row, so its description is shown instead of a
    // bonus the member does not have yet.
    if (level == 0 || !_data) {
        U::Word(lbLevel.get(), 14430009, 0);
        U::Text(add, _data ? Language::GetLanguageById(_data->desUIWordsID) : std::string());
        return;
    }
    // The number comes from the row and not from the argument, so _data must be set before this
    // call.
    U::Word(lbLevel.get(), 14430009, _data->level);
    U::Text(add, UI::UIUtil::GetPropertyDataDescribe(&_data->pdBaseValue, &_data->pdBasePercent));
}

void GuildTechItemTemplate::ShowLock(bool unlocked) {
    Bind();
    U::Show(goGuildSkillNotUnlocked.get(), !unlocked);
    Engine::UILabel* cost = lbLvUpCost.get();
    Engine::UISprite* icon = spSkillIcon.get();
    // Price and currency change together: a locked skill shows its unlock cost in guild
    // experience, an unlocked one the next row's price in guild coins.
    const auto type = unlocked ? Game::EBaseResType::CoinGuild : Game::EBaseResType::GuildExp;
    U::Word(cost, 14430007,
            unlocked ? (_nextData ? _nextData->LevelUpPrice() : 0) : GuildSkillData::GetUnlockCost(_skillId));
    if (icon)
        icon->color(unlocked ? UI::UIUtil::BTN_ENABLE_COLOR : UI::UIUtil::BTN_DISABLE_COLOR);
    U::Sprite(spCoinIcon.get(), UI::GameResUtil::BASE_RES_ATLAS, UI::GameResUtil::GetBaseResIcon(type));
}

void GuildTechItemTemplate::RefreshUnlockStatus() {
    GuildProxy* proxy = GuildProxy::Instance();
    const bool unlocked = proxy && proxy->GuildSkillUnlocked(_skillId);
    ShowLock(unlocked);
    if (unlocked)
        ShowLevel(proxy->MySkillLevel(_skillId));
}

void GuildTechItemTemplate::RefreshSkillLevel() {
    GuildProxy* proxy = GuildProxy::Instance();
    const uint32_t level = proxy ? proxy->MySkillLevel(_skillId) : 0;
    // The cast comes before the subtraction; in unsigned 32 bits level 0 would wrap to 4294967295
    // and pick the last row.
    _data = GuildSkillData::GetSkillDataByIDAndLevel(_skillId, static_cast<int64_t>(level) - 1);
    _nextData = GuildSkillData::GetSkillDataByIDAndLevel(_skillId, level);
    ShowLevel(level);
    // Only the number is rewritten; currency icon and colour stay as ShowLock left them.
    U::Word(lbLvUpCost.get(), 14430007, _nextData ? _nextData->LevelUpPrice() : 0);
}

void GuildTechItemTemplate::ClickSkill() {
    if (Controller::GuildController* guild = Controller::GuildController::Instance())
        guild->TryUnlockSkill(_skillId);
}

}  // namespace Zel::Guild::View
