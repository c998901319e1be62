/*
 * Compares a skill's present level with the next one and sends the level-up request.
 * InitFixedObjects fetches the widgets and hides both the button and the maximum hint, so it has
 * to run before SetData, which shows exactly one of the two. ClickConfirm sends the skill id
 * SetData stored, and leaving the guild closes the screen.
 */
#include "social/guild/GuildLvUpSkillConfirmView.h"

#include "game/EBaseResType.h"
#include "game/GameProxy.h"
#include "social/guild/GuildController.h"
#include "social/guild/GuildSkillData.h"
#include "social/guild/GuildViewUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Guild::View {

namespace {
using U = GuildViewUtil;
using Controller::GuildController;
using GameBase::Language::Language;
using Model::GuildSkillData;

// Turns the row's flat and percentage bonuses into one text, used for both levels so that they
// read alike.
std::string Describe(const GuildSkillData& row) {
    return UI::UIUtil::GetPropertyDataDescribe(&row.pdBaseValue, &row.pdBasePercent, true, false, {}, false,
                                               true);
}
}  // namespace

void GuildLvUpSkillConfirmView::Awake() {
    RegisterMessage("ClickConfirm", [this](const Engine::MessageArg&) { ClickConfirm(); });
    BaseView::Awake();
}

void GuildLvUpSkillConfirmView::RegisterDelegates() {
    if (GuildController* c = GuildController::Instance())
        c->leftGuildHandler.Add(this, &GuildLvUpSkillConfirmView::OnLeave);
}

// RemoveAll drops whatever this view has added to the handler, so it needs no method named.
void GuildLvUpSkillConfirmView::UnregisterDelegates() {
    if (GuildController* c = GuildController::Instance())
        c->leftGuildHandler.RemoveAll(this);
}

void GuildLvUpSkillConfirmView::InitFixedObjects() {
    Engine::SceneObject* self = gameObject();
    lbConfirm = U::Get<Engine::UILabel>(self, "core/btnLevelUp/lbConfirm");
    lbCurrentLevel = U::Get<Engine::UILabel>(self, "core/lbCurrentLevel");
    lbCurrentProps = U::Get<Engine::UILabel>(self, "core/lbCurrentProps");
    lbNextLevel = U::Get<Engine::UILabel>(self, "core/lbNextLevel");
    lbNextProps = U::Get<Engine::UILabel>(self, "core/lbNextProps");
    lbAmount = U::Get<Engine::UILabel>(self, "core/lbAmount");
    btnLevelUp = self->Find("core/btnLevelUp");
    lbMaxLevelHint = self->Find("core/lbMaxLevelHint");
    U::Word(lbConfirm, 14438001);
    if (lbMaxLevelHint)
        U::Word(lbMaxLevelHint->GetComponent<Engine::UILabel>(), 14430016);
    U::Show(lbMaxLevelHint, false);
    U::Show(btnLevelUp, false);
}

void GuildLvUpSkillConfirmView::OnLeave() {
    U::Close(PATH);
}

// Rows are indexed from 0, so level n takes its bonus from row n - 1. At level 3 the current bonus
// is row 2, and row 3 holds the bonus and price of level 4.
void GuildLvUpSkillConfirmView::SetData(uint32_t skillId, uint32_t mySkillLv) {
    _skillId = static_cast<uint8_t>(skillId);
    // The check for level 0 matters because the level is unsigned, and 0 - 1 would wrap to a huge
    // index.
    auto current =
        mySkillLv >= 1 ? GuildSkillData::GetSkillDataByIDAndLevel(skillId, mySkillLv - 1) : nullptr;
    // Null once the level reaches the maximum: with a maximum of 10, level 9 still reads row 9,
    // while level 10 has no next row.
    auto next = mySkillLv < GuildSkillData::GetMaxLevelForSkill(skillId)
                    ? GuildSkillData::GetSkillDataByIDAndLevel(skillId, mySkillLv)
                    : nullptr;
    if (current) {
        U::Word(lbCurrentLevel, 14430015, Language::GetLanguageById(current->nameUIWordsID), mySkillLv);
        U::Text(lbCurrentProps, Describe(*current));
    } else {
        // At level 0 there is no current row, so the name is borrowed from the next one and shown
        // with level 0 and no bonus.
        U::Word(lbCurrentLevel, 14430015,
                next ? Language::GetLanguageById(next->nameUIWordsID) : std::string(), 0);
        U::Text(lbCurrentProps, "");
    }
    if (next) {
        U::Word(lbNextLevel, 14430015, Language::GetLanguageById(next->nameUIWordsID), mySkillLv + 1);
        U::Text(lbNextProps, Describe(*next));
        const Game::GameProxy* game = Game::GameProxy::Instance();
        // The label sets the guild coins the player holds, or 0 without a game proxy, beside the
        // price of the next level.
        U::Word(lbAmount, 14430014, game ? game->GetBaseRes(Game::EBaseResType::CoinGuild) : 0,
                next->LevelUpPrice());
        U::Show(lbMaxLevelHint, false);
        U::Show(btnLevelUp, true);
    } else {
        // The next-level labels are cleared because the view may still hold texts from an earlier
        // SetData call.
        U::Text(lbNextLevel, "");
        U::Text(lbNextProps, "");
        U::Text(lbAmount, "");
        U::Show(lbMaxLevelHint, true);
        U::Show(btnLevelUp, false);
    }
}

void GuildLvUpSkillConfirmView::ClickConfirm() {
    if (GuildController* guild = GuildController::Instance())
        guild->SendLevelUpSkillRequest(_skillId);
}

}  // namespace Zel::Guild::View
