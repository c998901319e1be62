/*
 * Makes settings, enumerations and the effect and sound calls of the core available to Lua. Each
 * Bind function builds LuaClass descriptions, fills them with constants, getters and calls, and
 * moves them into the interpreter it is given. RegisterCoreScriptTypes hands these functions to
 * AddExposedTypes under a name. The ToLua overloads turn settings into LuaValue by their C++ type,
 * while ObjectArg and TextArg read the arguments of the calls. Settings are bound with getters
 * alone; the two sound switches also have Set calls.
 */
#include "startup/ScriptTypes.h"

#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "framework/lua/LuaBindings.h"
#include "framework/lua/LuaClass.h"
#include "framework/lua/LuaInterpreter.h"
#include "framework/lua/LuaValue.h"
#include "game/EPropertyType.h"
#include "game/ERefershType.h"
#include "game/GameData.h"
#include "ui/effect/EffMgr.h"
#include "ui/sound/SoundMgr.h"

namespace Zel::Login {

namespace {

using GameBase::Core::LuaClass;
using GameBase::Core::LuaInterpreter;
using GameBase::Core::LuaValue;

// Flags have to reach Lua as booleans. bool also meets the integral template below, but a plain
// function wins over a template when both fit equally well, so this overload takes it. A const
// char* would land here too, because a pointer turns into bool by a built-in conversion while
// std::string needs a constructor; text therefore has to come as a std::string.
LuaValue ToLua(bool v) {
    return LuaValue(v);
}
// Takes float settings, which the integral template refuses. There is no overload for double: a
// double converts to bool and to float equally well, so such a call is ambiguous and does not
// compile until an overload is added.
LuaValue ToLua(float v) {
    return LuaValue(v);
}
LuaValue ToLua(const std::string& v) {
    return LuaValue(v);
}
// Covers the integer widths with one body. The constraint keeps other types out: a scoped
// enumeration is no integral type, so a setting of such a type would need a cast like the one in
// BindCoreEnumerations.
template <class T>
LuaValue ToLua(const T& v) requires std::is_integral_v<T> {
    return LuaValue(v);
}
// The scalar overloads have to stand above this template. Names inside it are looked up where it
// is written, and a later declaration is found only through the namespaces of the argument's type,
// which bool, int, float and std::string do not provide for this one. The template finds itself as
// well, so a list of lists converts level by level.
template <class T>
LuaValue ToLua(const std::vector<T>& list) {
    std::vector<LuaValue> items;
    items.reserve(list.size());
    // Elements keep their order: a setting of 3, 5, 8 becomes three values in that order, and an
    // empty list passes on an empty vector.
    for (const T& v : list) items.push_back(ToLua(v));
    return LuaValue(std::move(items));
}

// GameData.<setting>: the global settings of "config/global" as this client thread read them.
void BindGameData(LuaInterpreter& lua) {
    using Game::GameData;
    // A local description, filled below and given away at the end. The name in quotes is the one
    // scripts write before the dot.
    LuaClass cls = LuaClass::Static("GameData");
    // Stored as a plain value at binding time, because it is a static member of the class and
    // needs no loaded settings. The entries after it are getters and call GetGameData when they
    // run.
    cls.Constant("MAX_ON_BATTLE_HERO_COUNT", LuaValue(GameData::MAX_ON_BATTLE_HERO_COUNT));
    // The pattern for the settings below. The lambda captures nothing, so it stays valid after
    // this function has returned, and it asks GetGameData on each run instead of holding a
    // reference. ToLua picks the conversion from the field's type, so a field that changes from
    // int to float needs no edit here. A new setting needs its own line; when a field is renamed,
    // the quoted key has to stay for as long as scripts use it.
    cls.StaticGet("enableLog", [] { return ToLua(GameData::GetGameData().enableLog); });
    cls.StaticGet("heartBeatErrorInterval",
                  [] { return ToLua(GameData::GetGameData().heartBeatErrorInterval); });
    cls.StaticGet("logoutTime", [] { return ToLua(GameData::GetGameData().logoutTime); });
    cls.StaticGet("targetFrameRate", [] { return ToLua(GameData::GetGameData().targetFrameRate); });
    cls.StaticGet("homePlayerNum", [] { return ToLua(GameData::GetGameData().homePlayerNum); });
    // The same limit gates the notice bar in C++: NoticeProxy::PlayNotice refuses while the
    // player's level is below it. With a limit of 10, level 9 is refused and level 10 passes. A
    // script that wants to agree with the bar has to make the same comparison.
    cls.StaticGet("noticeLimit", [] { return ToLua(GameData::GetGameData().noticeLimit); });
    cls.StaticGet("soldierFootShadowNormal",
                  [] { return ToLua(GameData::GetGameData().soldierFootShadowNormal); });
    cls.StaticGet("heroBornEff", [] { return ToLua(GameData::GetGameData().heroBornEff); });
    cls.StaticGet("heroBornSnd", [] { return ToLua(GameData::GetGameData().heroBornSnd); });
    cls.StaticGet("soldierDeadEff", [] { return ToLua(GameData::GetGameData().soldierDeadEff); });
    cls.StaticGet("bossHaloPath", [] { return ToLua(GameData::GetGameData().bossHaloPath); });
    cls.StaticGet("randomSndDeath", [] { return ToLua(GameData::GetGameData().randomSndDeath); });
    cls.StaticGet("randomSndAtk", [] { return ToLua(GameData::GetGameData().randomSndAtk); });
    cls.StaticGet("randomSndSkill", [] { return ToLua(GameData::GetGameData().randomSndSkill); });
    cls.StaticGet("randomSndHit", [] { return ToLua(GameData::GetGameData().randomSndHit); });
    cls.StaticGet("randomSndHurt", [] { return ToLua(GameData::GetGameData().randomSndHurt); });
    // This key starts with a capital while the one before it does not. Lua compares strings by
    // case, so battleFindWeightX would be a different key. The keys repeat the C++ field names
    // letter for letter, here and in the rest of the list.
    cls.StaticGet("BattleFindWeightX", [] { return ToLua(GameData::GetGameData().BattleFindWeightX); });
    cls.StaticGet("battleSoldierReadyDelayTime",
                  [] { return ToLua(GameData::GetGameData().battleSoldierReadyDelayTime); });
    cls.StaticGet("angerMax", [] { return ToLua(GameData::GetGameData().angerMax); });
    cls.StaticGet("BattleSkillSoldierEnlarge",
                  [] { return ToLua(GameData::GetGameData().BattleSkillSoldierEnlarge); });
    cls.StaticGet("tutorialMode", [] { return ToLua(GameData::GetGameData().tutorialMode); });
    // The limits come in pairs, Max first and then Min, for RotationX, RotationY and FieldOfView.
    // They are passed on as the settings hold them: nothing here checks that a Min lies below its
    // Max, clamps or converts, so a script works with the same numbers as C++ code that reads the
    // fields.
    cls.StaticGet("battleCameraRotationXMax",
                  [] { return ToLua(GameData::GetGameData().battleCameraRotationXMax); });
    cls.StaticGet("battleCameraRotationXMin",
                  [] { return ToLua(GameData::GetGameData().battleCameraRotationXMin); });
    cls.StaticGet("battleCameraRotationYMax",
                  [] { return ToLua(GameData::GetGameData().battleCameraRotationYMax); });
    cls.StaticGet("battleCameraRotationYMin",
                  [] { return ToLua(GameData::GetGameData().battleCameraRotationYMin); });
    cls.StaticGet("battleCameraFieldOfViewMax",
                  [] { return ToLua(GameData::GetGameData().battleCameraFieldOfViewMax); });
    cls.StaticGet("battleCameraFieldOfViewMin",
                  [] { return ToLua(GameData::GetGameData().battleCameraFieldOfViewMin); });
    cls.StaticGet("battleSoldierMoveSpeed",
                  [] { return ToLua(GameData::GetGameData().battleSoldierMoveSpeed); });
    // Speed 1 has only this entry, while 2 and 3 also have an lv and a vip entry further down. A
    // script that joins the key from a number can do so for the speed with 1 to 3, but for lv and
    // vip only with 2 and 3: for 2 the keys are battleSpeedx2speed, battleSpeedx2lv and
    // battleSpeedx2vip.
    cls.StaticGet("battleSpeedx1speed", [] { return ToLua(GameData::GetGameData().battleSpeedx1speed); });
    cls.StaticGet("battleSpeedx2speed", [] { return ToLua(GameData::GetGameData().battleSpeedx2speed); });
    cls.StaticGet("battleSpeedx3speed", [] { return ToLua(GameData::GetGameData().battleSpeedx3speed); });
    cls.StaticGet("battleSpeedx2lv", [] { return ToLua(GameData::GetGameData().battleSpeedx2lv); });
    cls.StaticGet("battleSpeedx2vip", [] { return ToLua(GameData::GetGameData().battleSpeedx2vip); });
    cls.StaticGet("battleSpeedx3lv", [] { return ToLua(GameData::GetGameData().battleSpeedx3lv); });
    cls.StaticGet("battleSpeedx3vip", [] { return ToLua(GameData::GetGameData().battleSpeedx3vip); });
    // A setting held in a std::vector is converted again each time its getter runs, element by
    // element. A script that loops over such a list does better to read it once into a local
    // variable than to name it in the loop's body. What it gets is newly built from the setting,
    // so changing the Lua list leaves the C++ setting alone.
    cls.StaticGet("skipBattleMapSubTypeArr",
                  [] { return ToLua(GameData::GetGameData().skipBattleMapSubTypeArr); });
    cls.StaticGet("pvpMapSubTypeArr", [] { return ToLua(GameData::GetGameData().pvpMapSubTypeArr); });
    cls.StaticGet("baoDiHPMaxPercent", [] { return ToLua(GameData::GetGameData().baoDiHPMaxPercent); });
    cls.StaticGet("battleStageIntervalTime",
                  [] { return ToLua(GameData::GetGameData().battleStageIntervalTime); });
    cls.StaticGet("battleLastDeadEff", [] { return ToLua(GameData::GetGameData().battleLastDeadEff); });
    cls.StaticGet("battleLastDeadEffTime",
                  [] { return ToLua(GameData::GetGameData().battleLastDeadEffTime); });
    cls.StaticGet("hitAddAnger", [] { return ToLua(GameData::GetGameData().hitAddAnger); });
    cls.StaticGet("killAnger", [] { return ToLua(GameData::GetGameData().killAnger); });
    cls.StaticGet("battleSoldierHitSpanTime",
                  [] { return ToLua(GameData::GetGameData().battleSoldierHitSpanTime); });
    cls.StaticGet("battleBulletSpeed", [] { return ToLua(GameData::GetGameData().battleBulletSpeed); });
    cls.StaticGet("playerLvLimit", [] { return ToLua(GameData::GetGameData().playerLvLimit); });
    cls.StaticGet("commentMapId", [] { return ToLua(GameData::GetGameData().commentMapId); });
    cls.StaticGet("nextSound", [] { return ToLua(GameData::GetGameData().nextSound); });
    cls.StaticGet("soundUIErr", [] { return ToLua(GameData::GetGameData().soundUIErr); });
    cls.StaticGet("firstRechargeProbility",
                  [] { return ToLua(GameData::GetGameData().firstRechargeProbility); });
    cls.StaticGet("epicBossBelongToEpic", [] { return ToLua(GameData::GetGameData().epicBossBelongToEpic); });
    cls.StaticGet("maxChapterID", [] { return ToLua(GameData::GetGameData().maxChapterID); });
    cls.StaticGet("firstMapId", [] { return ToLua(GameData::GetGameData().firstMapId); });
    cls.StaticGet("pkMapID", [] { return ToLua(GameData::GetGameData().pkMapID); });
    cls.StaticGet("pvpMapID", [] { return ToLua(GameData::GetGameData().pvpMapID); });
    cls.StaticGet("equipNumLimitOne", [] { return ToLua(GameData::GetGameData().equipNumLimitOne); });
    cls.StaticGet("equipNumLimitTwo", [] { return ToLua(GameData::GetGameData().equipNumLimitTwo); });
    cls.StaticGet("crusadeHeroLevelLimit",
                  [] { return ToLua(GameData::GetGameData().crusadeHeroLevelLimit); });
    cls.StaticGet("homeSoldierSpeed", [] { return ToLua(GameData::GetGameData().homeSoldierSpeed); });
    // The home camera has a Default besides its Max and Min; the battle camera's field of view
    // above has only the two limits. A script shared between both cameras cannot count on a
    // battleCameraFieldOfViewDefault key.
    cls.StaticGet("homeCameraFieldOfViewDefault",
                  [] { return ToLua(GameData::GetGameData().homeCameraFieldOfViewDefault); });
    cls.StaticGet("homeCameraFieldOfViewMax",
                  [] { return ToLua(GameData::GetGameData().homeCameraFieldOfViewMax); });
    cls.StaticGet("homeCameraFieldOfViewMin",
                  [] { return ToLua(GameData::GetGameData().homeCameraFieldOfViewMin); });
    cls.StaticGet("moveTargetEffString", [] { return ToLua(GameData::GetGameData().moveTargetEffString); });
    cls.StaticGet("ShowMainCity", [] { return ToLua(GameData::GetGameData().ShowMainCity); });
    cls.StaticGet("VideoADTimes", [] { return ToLua(GameData::GetGameData().VideoADTimes); });
    cls.StaticGet("showFaceBooks", [] { return ToLua(GameData::GetGameData().showFaceBooks); });
    cls.StaticGet("showGuideFingerWaitTime",
                  [] { return ToLua(GameData::GetGameData().showGuideFingerWaitTime); });
    cls.StaticGet("showBattleGuideFingerBeforeStageClearIndex",
                  [] { return ToLua(GameData::GetGameData().showBattleGuideFingerBeforeStageClearIndex); });
    cls.StaticGet("newShare2Level", [] { return ToLua(GameData::GetGameData().newShare2Level); });
    cls.StaticGet("newShareUrl2", [] { return ToLua(GameData::GetGameData().newShareUrl2); });
    cls.StaticGet("soundUIClickOn", [] { return ToLua(GameData::GetGameData().soundUIClickOn); });
    cls.StaticGet("storyHeroType", [] { return ToLua(GameData::GetGameData().storyHeroType); });
    // Three keys from here on begin with HomeNew, while the homeCamera keys above begin in lower
    // case. They are settings of their own and not other spellings of the earlier ones.
    cls.StaticGet("HomeNewCameraSpeed", [] { return ToLua(GameData::GetGameData().HomeNewCameraSpeed); });
    cls.StaticGet("HomeNewLeftLimit", [] { return ToLua(GameData::GetGameData().HomeNewLeftLimit); });
    cls.StaticGet("HomeNewRightLimit", [] { return ToLua(GameData::GetGameData().HomeNewRightLimit); });
    cls.StaticGet("selectBattleTypeMode", [] { return ToLua(GameData::GetGameData().selectBattleTypeMode); });
    cls.StaticGet("bagTypeArr", [] { return ToLua(GameData::GetGameData().bagTypeArr); });
    cls.StaticGet("bagEquipTypeArr", [] { return ToLua(GameData::GetGameData().bagEquipTypeArr); });
    cls.StaticGet("playerLevelUp", [] { return ToLua(GameData::GetGameData().playerLevelUp); });
    cls.StaticGet("rebirthConsumption", [] { return ToLua(GameData::GetGameData().rebirthConsumption); });
    cls.StaticGet("rebirthEquipDiamonds", [] { return ToLua(GameData::GetGameData().rebirthEquipDiamonds); });
    cls.StaticGet("recycleTreasureMode", [] { return ToLua(GameData::GetGameData().recycleTreasureMode); });
    cls.StaticGet("heroWingMode", [] { return ToLua(GameData::GetGameData().heroWingMode); });
    cls.StaticGet("heroStarMax", [] { return ToLua(GameData::GetGameData().heroStarMax); });
    cls.StaticGet("fashionMode", [] { return ToLua(GameData::GetGameData().fashionMode); });
    cls.StaticGet("propertyArr", [] { return ToLua(GameData::GetGameData().propertyArr); });
    cls.StaticGet("propertyIllustratedArr",
                  [] { return ToLua(GameData::GetGameData().propertyIllustratedArr); });
    cls.StaticGet("bagGhostTypeArr", [] { return ToLua(GameData::GetGameData().bagGhostTypeArr); });
    cls.StaticGet("sellPercentage", [] { return ToLua(GameData::GetGameData().sellPercentage); });
    cls.StaticGet("huaShenLevel", [] { return ToLua(GameData::GetGameData().huaShenLevel); });
    cls.StaticGet("huaShenStrengthenLevel",
                  [] { return ToLua(GameData::GetGameData().huaShenStrengthenLevel); });
    cls.StaticGet("heroNamePrefixArr", [] { return ToLua(GameData::GetGameData().heroNamePrefixArr); });
    cls.StaticGet("wakeShopMax", [] { return ToLua(GameData::GetGameData().wakeShopMax); });
    cls.StaticGet("propertyPercentShowList",
                  [] { return ToLua(GameData::GetGameData().propertyPercentShowList); });
    cls.StaticGet("trainingItemCashRate", [] { return ToLua(GameData::GetGameData().trainingItemCashRate); });
    cls.StaticGet("equipRefineMode", [] { return ToLua(GameData::GetGameData().equipRefineMode); });
    cls.StaticGet("sequiptimes", [] { return ToLua(GameData::GetGameData().sequiptimes); });
    cls.StaticGet("defaultEquipNewIdArr", [] { return ToLua(GameData::GetGameData().defaultEquipNewIdArr); });
    cls.StaticGet("equipLimitArr", [] { return ToLua(GameData::GetGameData().equipLimitArr); });
    cls.StaticGet("specialtreasureList", [] { return ToLua(GameData::GetGameData().specialtreasureList); });
    cls.StaticGet("isNewGame", [] { return ToLua(GameData::GetGameData().isNewGame); });
    cls.StaticGet("createGuildCost", [] { return ToLua(GameData::GetGameData().createGuildCost); });
    cls.StaticGet("guildWarOpenLevel", [] { return ToLua(GameData::GetGameData().guildWarOpenLevel); });
    cls.StaticGet("guildTechOpenLevel", [] { return ToLua(GameData::GetGameData().guildTechOpenLevel); });
    cls.StaticGet("guildBattleDailyTimes",
                  [] { return ToLua(GameData::GetGameData().guildBattleDailyTimes); });
    cls.StaticGet("guildRaidRecoveryMinutes",
                  [] { return ToLua(GameData::GetGameData().guildRaidRecoveryMinutes); });
    // The open and close times go out in whatever form the setting has. No getter here converts a
    // time or compares it with a clock, so a script that uses one must know the setting's unit.
    cls.StaticGet("guildRaidOpenTime", [] { return ToLua(GameData::GetGameData().guildRaidOpenTime); });
    cls.StaticGet("guildRaidCloseTime", [] { return ToLua(GameData::GetGameData().guildRaidCloseTime); });
    cls.StaticGet("chatFreeTimes", [] { return ToLua(GameData::GetGameData().chatFreeTimes); });
    cls.StaticGet("maxStorageNumber", [] { return ToLua(GameData::GetGameData().maxStorageNumber); });
    cls.StaticGet("createPlayerId", [] { return ToLua(GameData::GetGameData().createPlayerId); });
    cls.StaticGet("emaliIcon", [] { return ToLua(GameData::GetGameData().emaliIcon); });
    cls.StaticGet("recvJinliLimit", [] { return ToLua(GameData::GetGameData().recvJinliLimit); });
    cls.StaticGet("lotteryMode", [] { return ToLua(GameData::GetGameData().lotteryMode); });
    cls.StaticGet("lotteryShowNewHeroQualityFrom",
                  [] { return ToLua(GameData::GetGameData().lotteryShowNewHeroQualityFrom); });
    cls.StaticGet("astrologyLuckyMax", [] { return ToLua(GameData::GetGameData().astrologyLuckyMax); });
    cls.StaticGet("rebateDiamonds", [] { return ToLua(GameData::GetGameData().rebateDiamonds); });
    cls.StaticGet("easyLotteryNum", [] { return ToLua(GameData::GetGameData().easyLotteryNum); });
    cls.StaticGet("showRechargeFingerWatiTime",
                  [] { return ToLua(GameData::GetGameData().showRechargeFingerWatiTime); });
    cls.StaticGet("pvpConsumeJingLi", [] { return ToLua(GameData::GetGameData().pvpConsumeJingLi); });
    cls.StaticGet("tombMovePoint", [] { return ToLua(GameData::GetGameData().tombMovePoint); });
    cls.StaticGet("VotiveCardLimit", [] { return ToLua(GameData::GetGameData().VotiveCardLimit); });
    cls.StaticGet("VotiveHeroTex", [] { return ToLua(GameData::GetGameData().VotiveHeroTex); });
    cls.StaticGet("bossFreeMaxCount", [] { return ToLua(GameData::GetGameData().bossFreeMaxCount); });
    cls.StaticGet("bossFreeMaxCountRecoverTime",
                  [] { return ToLua(GameData::GetGameData().bossFreeMaxCountRecoverTime); });
    cls.StaticGet("bossPlayStartTime", [] { return ToLua(GameData::GetGameData().bossPlayStartTime); });
    cls.StaticGet("bossDoubleStartTime", [] { return ToLua(GameData::GetGameData().bossDoubleStartTime); });
    cls.StaticGet("ghostAttackFreeTimes", [] { return ToLua(GameData::GetGameData().ghostAttackFreeTimes); });
    cls.StaticGet("ghostBattleRefreshFreeCount",
                  [] { return ToLua(GameData::GetGameData().ghostBattleRefreshFreeCount); });
    // These are settings. ERefershType below has entries with similar names, UnchartedBattleTimes
    // and UnchartedOpenBoxTimes, but those are enumeration values and say nothing about a limit,
    // so a script must not take one for the other.
    cls.StaticGet("unchartedFreeBattleTimes",
                  [] { return ToLua(GameData::GetGameData().unchartedFreeBattleTimes); });
    cls.StaticGet("unchartedFreeOpenBoxTimes",
                  [] { return ToLua(GameData::GetGameData().unchartedFreeOpenBoxTimes); });
    cls.StaticGet("unchartedOpenBoxMaxTimes",
                  [] { return ToLua(GameData::GetGameData().unchartedOpenBoxMaxTimes); });
    cls.StaticGet("unchartedEliteAttackTime",
                  [] { return ToLua(GameData::GetGameData().unchartedEliteAttackTime); });
    cls.StaticGet("waterMax", [] { return ToLua(GameData::GetGameData().waterMax); });
    cls.StaticGet("normalFlagName", [] { return ToLua(GameData::GetGameData().normalFlagName); });
    cls.StaticGet("ServerGuildVipLimit", [] { return ToLua(GameData::GetGameData().ServerGuildVipLimit); });
    cls.StaticGet("addPercent1", [] { return ToLua(GameData::GetGameData().addPercent1); });
    cls.StaticGet("useNewHand", [] { return ToLua(GameData::GetGameData().useNewHand); });
    cls.StaticGet("isShowFirstBattle", [] { return ToLua(GameData::GetGameData().isShowFirstBattle); });
    cls.StaticGet("NewHandCanSkipDelayTime",
                  [] { return ToLua(GameData::GetGameData().NewHandCanSkipDelayTime); });
    cls.StaticGet("jifenDayOfWeekStart", [] { return ToLua(GameData::GetGameData().jifenDayOfWeekStart); });
    cls.StaticGet("zhengbaDayOfWeekStart",
                  [] { return ToLua(GameData::GetGameData().zhengbaDayOfWeekStart); });
    cls.StaticGet("jifenRefreshOpponentCost",
                  [] { return ToLua(GameData::GetGameData().jifenRefreshOpponentCost); });
    // Keys of this group differ in their first letter: ServerTeamWarOpenTime has a capital,
    // serverTeamSourceBonusPerMember and serverTeamWarSourceTimes have not. Each follows its
    // field, so the spelling has to be copied rather than derived.
    cls.StaticGet("ServerTeamWarOpenTime",
                  [] { return ToLua(GameData::GetGameData().ServerTeamWarOpenTime); });
    cls.StaticGet("ServerTeamWarHonorDoubleTimeDisp",
                  [] { return ToLua(GameData::GetGameData().ServerTeamWarHonorDoubleTimeDisp); });
    cls.StaticGet("serverTeamSourceBonusPerMember",
                  [] { return ToLua(GameData::GetGameData().serverTeamSourceBonusPerMember); });
    cls.StaticGet("serverTeamWarSourceTimes",
                  [] { return ToLua(GameData::GetGameData().serverTeamWarSourceTimes); });
    cls.StaticGet("ServerTeamWarCountDownAfterAllReady",
                  [] { return ToLua(GameData::GetGameData().ServerTeamWarCountDownAfterAllReady); });
    cls.StaticGet("HoldTime", [] { return ToLua(GameData::GetGameData().HoldTime); });
    cls.StaticGet("serverCityTexs", [] { return ToLua(GameData::GetGameData().serverCityTexs); });
    cls.StaticGet("sevenDayActiveTime", [] { return ToLua(GameData::GetGameData().sevenDayActiveTime); });
    cls.StaticGet("aideBody", [] { return ToLua(GameData::GetGameData().aideBody); });
    // cls is given away here and must not be filled afterwards, so new settings go above this
    // line. The interpreter has not been touched before this call.
    lua.RegisterClass(std::move(cls));
}

// The enumerations of the game core that the formulas and view hooks compare with, as tables of their values
// by name.
void BindCoreEnumerations(LuaInterpreter& lua) {
    {
        // Each constant is a number taken from the C++ enumeration when the binding runs.
        // Renumbering an enumerator therefore reaches scripts without an edit here, a removed one
        // stops this code from compiling, and a new one stays unknown to scripts until it has a
        // line. The cast hands LuaValue an integer of one fixed width whatever the enumeration's
        // underlying type is. The block around the table lets the second one use the name e again.
        LuaClass e = LuaClass::Static("EPropertyType");
        // Null is a number like the others and not Lua's nil. A script has to compare with
        // EPropertyType.Null; testing the value as a condition says nothing, because in Lua every
        // number counts as true, 0 included.
        e.Constant("Null", LuaValue(static_cast<int64_t>(Game::EPropertyType::Null)));
        e.Constant("Force", LuaValue(static_cast<int64_t>(Game::EPropertyType::Force)));
        e.Constant("Intelligence", LuaValue(static_cast<int64_t>(Game::EPropertyType::Intelligence)));
        e.Constant("Command", LuaValue(static_cast<int64_t>(Game::EPropertyType::Command)));
        // HpMax here and Hp further down are two enumerators with an entry each, so a script has
        // to name the one it means.
        e.Constant("HpMax", LuaValue(static_cast<int64_t>(Game::EPropertyType::HpMax)));
        e.Constant("PhyAtk", LuaValue(static_cast<int64_t>(Game::EPropertyType::PhyAtk)));
        e.Constant("Unused6", LuaValue(static_cast<int64_t>(Game::EPropertyType::Unused6)));
        e.Constant("PhyDef", LuaValue(static_cast<int64_t>(Game::EPropertyType::PhyDef)));
        e.Constant("MagDef", LuaValue(static_cast<int64_t>(Game::EPropertyType::MagDef)));
        e.Constant("DodgeLv", LuaValue(static_cast<int64_t>(Game::EPropertyType::DodgeLv)));
        e.Constant("HitLv", LuaValue(static_cast<int64_t>(Game::EPropertyType::HitLv)));
        e.Constant("BaseCrit", LuaValue(static_cast<int64_t>(Game::EPropertyType::BaseCrit)));
        e.Constant("BaseCritDef", LuaValue(static_cast<int64_t>(Game::EPropertyType::BaseCritDef)));
        e.Constant("CritDam", LuaValue(static_cast<int64_t>(Game::EPropertyType::CritDam)));
        e.Constant("HpRec", LuaValue(static_cast<int64_t>(Game::EPropertyType::HpRec)));
        e.Constant("AngerRec", LuaValue(static_cast<int64_t>(Game::EPropertyType::AngerRec)));
        e.Constant("StartAddAnger", LuaValue(static_cast<int64_t>(Game::EPropertyType::StartAddAnger)));
        e.Constant("CureAtk", LuaValue(static_cast<int64_t>(Game::EPropertyType::CureAtk)));
        e.Constant("CureDef", LuaValue(static_cast<int64_t>(Game::EPropertyType::CureDef)));
        e.Constant("AtkSpeed", LuaValue(static_cast<int64_t>(Game::EPropertyType::AtkSpeed)));
        e.Constant("AddSkillLv", LuaValue(static_cast<int64_t>(Game::EPropertyType::AddSkillLv)));
        e.Constant("HpEat", LuaValue(static_cast<int64_t>(Game::EPropertyType::HpEat)));
        e.Constant("Hp", LuaValue(static_cast<int64_t>(Game::EPropertyType::Hp)));
        e.Constant("Fatal", LuaValue(static_cast<int64_t>(Game::EPropertyType::Fatal)));
        e.Constant("PhyReduce", LuaValue(static_cast<int64_t>(Game::EPropertyType::PhyReduce)));
        e.Constant("MagReduce", LuaValue(static_cast<int64_t>(Game::EPropertyType::MagReduce)));
        e.Constant("TakeoffEquip", LuaValue(static_cast<int64_t>(Game::EPropertyType::TakeoffEquip)));
        e.Constant("AtkHurtPVP", LuaValue(static_cast<int64_t>(Game::EPropertyType::AtkHurtPVP)));
        e.Constant("DefHurtPVP", LuaValue(static_cast<int64_t>(Game::EPropertyType::DefHurtPVP)));
        // Eight entries follow one scheme: AtkHurt or DefHurt, then Wei, Shu, Wu or Qunxiong. A
        // script can join the name from the two parts, for example AtkHurt and Shu to AtkHurtShu.
        // The pair just above uses the same two beginnings, so PVP works as an ending too.
        e.Constant("AtkHurtWei", LuaValue(static_cast<int64_t>(Game::EPropertyType::AtkHurtWei)));
        e.Constant("AtkHurtShu", LuaValue(static_cast<int64_t>(Game::EPropertyType::AtkHurtShu)));
        e.Constant("AtkHurtWu", LuaValue(static_cast<int64_t>(Game::EPropertyType::AtkHurtWu)));
        e.Constant("AtkHurtQunxiong", LuaValue(static_cast<int64_t>(Game::EPropertyType::AtkHurtQunxiong)));
        e.Constant("DefHurtWei", LuaValue(static_cast<int64_t>(Game::EPropertyType::DefHurtWei)));
        e.Constant("DefHurtShu", LuaValue(static_cast<int64_t>(Game::EPropertyType::DefHurtShu)));
        e.Constant("DefHurtWu", LuaValue(static_cast<int64_t>(Game::EPropertyType::DefHurtWu)));
        e.Constant("DefHurtQunxiong", LuaValue(static_cast<int64_t>(Game::EPropertyType::DefHurtQunxiong)));
        e.Constant("AngerAdd", LuaValue(static_cast<int64_t>(Game::EPropertyType::AngerAdd)));
        e.Constant("DaZhaoLv", LuaValue(static_cast<int64_t>(Game::EPropertyType::DaZhaoLv)));
        e.Constant("HurtAdd", LuaValue(static_cast<int64_t>(Game::EPropertyType::HurtAdd)));
        e.Constant("HurtReduce", LuaValue(static_cast<int64_t>(Game::EPropertyType::HurtReduce)));
        // Four entries end in Grow, for Hp, PhyAtk, PhyDef and MagDef. The first is HpGrow and not
        // HpMaxGrow, so appending Grow works from the entry Hp but not from HpMax.
        e.Constant("HpGrow", LuaValue(static_cast<int64_t>(Game::EPropertyType::HpGrow)));
        e.Constant("PhyAtkGrow", LuaValue(static_cast<int64_t>(Game::EPropertyType::PhyAtkGrow)));
        e.Constant("PhyDefGrow", LuaValue(static_cast<int64_t>(Game::EPropertyType::PhyDefGrow)));
        e.Constant("MagDefGrow", LuaValue(static_cast<int64_t>(Game::EPropertyType::MagDefGrow)));
        // Max is exported as an ordinary entry. Its number follows the C++ enumeration, so a
        // script should use this name rather than a number of its own, which could go stale when
        // the enumeration changes.
        e.Constant("Max", LuaValue(static_cast<int64_t>(Game::EPropertyType::Max)));
        lua.RegisterClass(std::move(e));
    }
    {
        // The quoted name is what scripts write, so it can change only together with them. This
        // table is built the same way as the one above but registered by itself, and the two share
        // no entries.
        LuaClass e = LuaClass::Static("ERefershType");
        // The order of the lines has no effect on the numbers: each comes from its enumerator, not
        // from its place. Related names can therefore stand far apart, such as GeneralShop here
        // and GeneralShopRecoveryTime much further down, which is an entry of its own and not
        // derived from the shop's.
        e.Constant("GeneralShop", LuaValue(static_cast<int64_t>(Game::ERefershType::GeneralShop)));
        e.Constant("RebelShop", LuaValue(static_cast<int64_t>(Game::ERefershType::RebelShop)));
        e.Constant("BlackShop", LuaValue(static_cast<int64_t>(Game::ERefershType::BlackShop)));
        e.Constant("SportsShop", LuaValue(static_cast<int64_t>(Game::ERefershType::SportsShop)));
        e.Constant("GuildShop", LuaValue(static_cast<int64_t>(Game::ERefershType::GuildShop)));
        e.Constant("CrusadeShop", LuaValue(static_cast<int64_t>(Game::ERefershType::CrusadeShop)));
        e.Constant("InterplanetaryShop",
                   LuaValue(static_cast<int64_t>(Game::ERefershType::InterplanetaryShop)));
        e.Constant("Treasure", LuaValue(static_cast<int64_t>(Game::ERefershType::Treasure)));
        e.Constant("Conquer", LuaValue(static_cast<int64_t>(Game::ERefershType::Conquer)));
        e.Constant("Hard", LuaValue(static_cast<int64_t>(Game::ERefershType::Hard)));
        e.Constant("ChangeName", LuaValue(static_cast<int64_t>(Game::ERefershType::ChangeName)));
        e.Constant("ChangePhoto", LuaValue(static_cast<int64_t>(Game::ERefershType::ChangePhoto)));
        e.Constant("GainTreasures", LuaValue(static_cast<int64_t>(Game::ERefershType::GainTreasures)));
        e.Constant("BuyToken", LuaValue(static_cast<int64_t>(Game::ERefershType::BuyToken)));
        e.Constant("BuySkill", LuaValue(static_cast<int64_t>(Game::ERefershType::BuySkill)));
        e.Constant("ArenaTimes", LuaValue(static_cast<int64_t>(Game::ERefershType::ArenaTimes)));
        e.Constant("ResetArena", LuaValue(static_cast<int64_t>(Game::ERefershType::ResetArena)));
        e.Constant("Signin", LuaValue(static_cast<int64_t>(Game::ERefershType::Signin)));
        e.Constant("FriendEnergy", LuaValue(static_cast<int64_t>(Game::ERefershType::FriendEnergy)));
        e.Constant("BuyMapTimes", LuaValue(static_cast<int64_t>(Game::ERefershType::BuyMapTimes)));
        e.Constant("AttackGuildMapTimes",
                   LuaValue(static_cast<int64_t>(Game::ERefershType::AttackGuildMapTimes)));
        e.Constant("NoticeTimes", LuaValue(static_cast<int64_t>(Game::ERefershType::NoticeTimes)));
        e.Constant("GuildSuppressTimes",
                   LuaValue(static_cast<int64_t>(Game::ERefershType::GuildSuppressTimes)));
        e.Constant("DailyDiamonBoxTimes",
                   LuaValue(static_cast<int64_t>(Game::ERefershType::DailyDiamonBoxTimes)));
        e.Constant("FirstChargeTimes", LuaValue(static_cast<int64_t>(Game::ERefershType::FirstChargeTimes)));
        e.Constant("FailTimes", LuaValue(static_cast<int64_t>(Game::ERefershType::FailTimes)));
        e.Constant("DailyCopperBoxTimes",
                   LuaValue(static_cast<int64_t>(Game::ERefershType::DailyCopperBoxTimes)));
        e.Constant("GuildWarTimes", LuaValue(static_cast<int64_t>(Game::ERefershType::GuildWarTimes)));
        e.Constant("CrusadeResetTimes",
                   LuaValue(static_cast<int64_t>(Game::ERefershType::CrusadeResetTimes)));
        e.Constant("ArenaContinueWin", LuaValue(static_cast<int64_t>(Game::ERefershType::ArenaContinueWin)));
        e.Constant("Epic", LuaValue(static_cast<int64_t>(Game::ERefershType::Epic)));
        e.Constant("GodChallengeMapTimes",
                   LuaValue(static_cast<int64_t>(Game::ERefershType::GodChallengeMapTimes)));
        e.Constant("TurnTableTimes", LuaValue(static_cast<int64_t>(Game::ERefershType::TurnTableTimes)));
        e.Constant("JifenChallengeTimes",
                   LuaValue(static_cast<int64_t>(Game::ERefershType::JifenChallengeTimes)));
        e.Constant("ServerWarWinTimes",
                   LuaValue(static_cast<int64_t>(Game::ERefershType::ServerWarWinTimes)));
        e.Constant("JifenFreeRefreshTimes",
                   LuaValue(static_cast<int64_t>(Game::ERefershType::JifenFreeRefreshTimes)));
        e.Constant("ServerWarShop", LuaValue(static_cast<int64_t>(Game::ERefershType::ServerWarShop)));
        e.Constant("GlobalMailTime", LuaValue(static_cast<int64_t>(Game::ERefershType::GlobalMailTime)));
        e.Constant("Charge", LuaValue(static_cast<int64_t>(Game::ERefershType::Charge)));
        e.Constant("SearchDragonMoveRecoverTime",
                   LuaValue(static_cast<int64_t>(Game::ERefershType::SearchDragonMoveRecoverTime)));
        e.Constant("SearchDragonFightRecoverTime",
                   LuaValue(static_cast<int64_t>(Game::ERefershType::SearchDragonFightRecoverTime)));
        e.Constant("TombMoveBuyedTimes",
                   LuaValue(static_cast<int64_t>(Game::ERefershType::TombMoveBuyedTimes)));
        e.Constant("TombItemBuyedTimes",
                   LuaValue(static_cast<int64_t>(Game::ERefershType::TombItemBuyedTimes)));
        e.Constant("ServerTeamWarCanGetRewardTimes",
                   LuaValue(static_cast<int64_t>(Game::ERefershType::ServerTeamWarCanGetRewardTimes)));
        e.Constant("ServerTeamWarWinTimes",
                   LuaValue(static_cast<int64_t>(Game::ERefershType::ServerTeamWarWinTimes)));
        e.Constant("ServerGlobalShop", LuaValue(static_cast<int64_t>(Game::ERefershType::ServerGlobalShop)));
        e.Constant("TombShop", LuaValue(static_cast<int64_t>(Game::ERefershType::TombShop)));
        e.Constant("UnchartedBattleTimes",
                   LuaValue(static_cast<int64_t>(Game::ERefershType::UnchartedBattleTimes)));
        e.Constant("UnchartedOpenBoxTimes",
                   LuaValue(static_cast<int64_t>(Game::ERefershType::UnchartedOpenBoxTimes)));
        e.Constant("SecretHoleShop", LuaValue(static_cast<int64_t>(Game::ERefershType::SecretHoleShop)));
        e.Constant("Legend", LuaValue(static_cast<int64_t>(Game::ERefershType::Legend)));
        e.Constant("ReturnShop", LuaValue(static_cast<int64_t>(Game::ERefershType::ReturnShop)));
        e.Constant("DailyAstrologyTimes",
                   LuaValue(static_cast<int64_t>(Game::ERefershType::DailyAstrologyTimes)));
        e.Constant("GuildAttackTimesRecovery",
                   LuaValue(static_cast<int64_t>(Game::ERefershType::GuildAttackTimesRecovery)));
        // The C is a capital here, while UnchartedBattleTimes and UnchartedOpenBoxTimes above have
        // a small one. As keys are compared by case, UnchartedEliteTimes would not match this
        // entry.
        e.Constant("UnChartedEliteTimes",
                   LuaValue(static_cast<int64_t>(Game::ERefershType::UnChartedEliteTimes)));
        e.Constant("TerritorySurrectTimes",
                   LuaValue(static_cast<int64_t>(Game::ERefershType::TerritorySurrectTimes)));
        e.Constant("WakeShop", LuaValue(static_cast<int64_t>(Game::ERefershType::WakeShop)));
        e.Constant("GeneralShopRecoveryTime",
                   LuaValue(static_cast<int64_t>(Game::ERefershType::GeneralShopRecoveryTime)));
        e.Constant("Ghost", LuaValue(static_cast<int64_t>(Game::ERefershType::Ghost)));
        e.Constant("Adventure", LuaValue(static_cast<int64_t>(Game::ERefershType::Adventure)));
        e.Constant("GhostBattleRefreshTimes",
                   LuaValue(static_cast<int64_t>(Game::ERefershType::GhostBattleRefreshTimes)));
        e.Constant("GhostBattleChallengeTimes",
                   LuaValue(static_cast<int64_t>(Game::ERefershType::GhostBattleChallengeTimes)));
        // Names about recovery end in three ways: RecoverTime for the SearchDragon entries,
        // TimesRecovery for GuildAttack, and RecoveryTime here and for GeneralShop, Water and the
        // two Arena entries. The ending of one key therefore cannot be concluded from another.
        e.Constant("WakeShopRecoveryTime",
                   LuaValue(static_cast<int64_t>(Game::ERefershType::WakeShopRecoveryTime)));
        e.Constant("Normal", LuaValue(static_cast<int64_t>(Game::ERefershType::Normal)));
        e.Constant("MonthSignInFill", LuaValue(static_cast<int64_t>(Game::ERefershType::MonthSignInFill)));
        e.Constant("PlantHelpWaterTimes",
                   LuaValue(static_cast<int64_t>(Game::ERefershType::PlantHelpWaterTimes)));
        e.Constant("PlantBeHelpWaterTimes",
                   LuaValue(static_cast<int64_t>(Game::ERefershType::PlantBeHelpWaterTimes)));
        e.Constant("PlantAutoPlantTimes",
                   LuaValue(static_cast<int64_t>(Game::ERefershType::PlantAutoPlantTimes)));
        e.Constant("WaterRecoveryTime",
                   LuaValue(static_cast<int64_t>(Game::ERefershType::WaterRecoveryTime)));
        // Attack and Refresh each have a Times entry and a RecoveryTime entry for the arena, four
        // lines in all. ArenaTimes and ResetArena further up are separate enumerators, and these
        // four do not replace them.
        e.Constant("ArenaAttackTimes", LuaValue(static_cast<int64_t>(Game::ERefershType::ArenaAttackTimes)));
        e.Constant("ArenaRefreshTimes",
                   LuaValue(static_cast<int64_t>(Game::ERefershType::ArenaRefreshTimes)));
        e.Constant("ArenaAttackRecoveryTime",
                   LuaValue(static_cast<int64_t>(Game::ERefershType::ArenaAttackRecoveryTime)));
        e.Constant("ArenaRefreshRecoveryTime",
                   LuaValue(static_cast<int64_t>(Game::ERefershType::ArenaRefreshRecoveryTime)));
        e.Constant("WatchAdTimes", LuaValue(static_cast<int64_t>(Game::ERefershType::WatchAdTimes)));
        // The numbered entries run from 2 to 6; there is none for 1. A script that joins the key
        // from a number has to stay in that range: 4 gives SourceMapTimes4, while 1 or 7 names
        // nothing in this table.
        e.Constant("SourceMapTimes2", LuaValue(static_cast<int64_t>(Game::ERefershType::SourceMapTimes2)));
        e.Constant("SourceMapTimes3", LuaValue(static_cast<int64_t>(Game::ERefershType::SourceMapTimes3)));
        e.Constant("SourceMapTimes4", LuaValue(static_cast<int64_t>(Game::ERefershType::SourceMapTimes4)));
        e.Constant("SourceMapTimes5", LuaValue(static_cast<int64_t>(Game::ERefershType::SourceMapTimes5)));
        e.Constant("SourceMapTimes6", LuaValue(static_cast<int64_t>(Game::ERefershType::SourceMapTimes6)));
        e.Constant("FairylandSacrifice",
                   LuaValue(static_cast<int64_t>(Game::ERefershType::FairylandSacrifice)));
        e.Constant("CenterCityDetect", LuaValue(static_cast<int64_t>(Game::ERefershType::CenterCityDetect)));
        e.Constant("AttackCity", LuaValue(static_cast<int64_t>(Game::ERefershType::AttackCity)));
        // This key keeps the enumerator's own prefix, so scripts write
        // ERefershType.ePriceType_Max; the table has no plain Max as EPropertyType has.
        e.Constant("ePriceType_Max", LuaValue(static_cast<int64_t>(Game::ERefershType::ePriceType_Max)));
        lua.RegisterClass(std::move(e));
    }
}

// The scene object argument i, or null (a missing or destroyed object).
Engine::SceneObject* ObjectArg(GameBase::Core::LuaArgs args, size_t i) {
    // The length is checked before the access, so a call with too few arguments yields null
    // instead of reading past the end. The calls below hand that null on, which is how
    // PlayUISound's optional owner can be left out.
    return i < args.size() ? args[i].AsObject<Engine::SceneObject>() : nullptr;
}
std::string TextArg(GameBase::Core::LuaArgs args, size_t i, const char* what) {
    if (i >= args.size())
        throw GameBase::Core::LuaError(std::string(what) + ": missing argument " + std::to_string(i + 1));
    return args[i].AsString();
}

// EffMgr.FOREVER; EffMgr.PlayEff(name, parent[, lifeSpan[, ignoreTimeScale[, scale]]]) -> SceneObject|nil
void BindEffMgr(LuaInterpreter& lua) {
    using UI::EffMgr;
    LuaClass cls = LuaClass::Static("EffMgr");
    // Exported so that a script can ask for it by name. It is also the life used when the argument
    // is left out, so both forms lead to the same call.
    cls.Constant("FOREVER", LuaValue(EffMgr::FOREVER));
    cls.StaticCall("PlayEff", [](GameBase::Core::LuaArgs a) {
        const std::string name = TextArg(a, 0, "EffMgr.PlayEff");
        // Both the length and the type are tested, so nil can hold the place when only a later
        // argument is wanted. EffMgr.PlayEff(name, parent, nil, true) gives FOREVER, true and 1.0:
        // the nil is no number, so life falls back, and the scale is absent.
        const float life =
            a.size() > 2 && a[2].IsNumber() ? static_cast<float>(a[2].AsNumber()) : EffMgr::FOREVER;
        // Off unless the script passes a fourth argument that AsBool takes as true. The length
        // test comes first, because && stops there and a[3] is then not read.
        const bool real = a.size() > 3 && a[3].AsBool();
        const float scale = a.size() > 4 && a[4].IsNumber() ? static_cast<float>(a[4].AsNumber()) : 1.0f;
        return GameBase::Core::LuaResults{
            LuaValue::Object(EffMgr::PlayEff(name, ObjectArg(a, 1), life, real, scale))};
    });
    lua.RegisterClass(std::move(cls));
}

// SoundMgr.BgEnable and SoundMgr.EffEnable (read and write); SoundMgr.PlayBG(path[, loop]),
// SoundMgr.PlayEff(owner, path[, limit[, loop]]) -> bool, SoundMgr.PlayUISound(path[, owner]) -> bool,
// SoundMgr.StopEff(owner, path), SoundMgr.ClearAllEff()
void BindSoundMgr(LuaInterpreter& lua) {
    using GameBase::Core::LuaArgs;
    using GameBase::Core::LuaResults;
    using UI::SoundMgr;
    LuaClass cls = LuaClass::Static("SoundMgr");
    // Reading goes through getters, writing through the Set calls below. One C++ name serves both:
    // SoundMgr::BgEnable reads without an argument and writes with one.
    cls.StaticGet("BgEnable", [] { return LuaValue(SoundMgr::BgEnable()); });
    cls.StaticGet("EffEnable", [] { return LuaValue(SoundMgr::EffEnable()); });
    cls.StaticCall("SetBgEnable", [](LuaArgs a) {
        // Called without an argument this switches the background music off, since an empty list
        // gives false. The emptiness test has to come first, as a[0] does not exist then.
        // SetEffEnable follows the same rule for the effects.
        SoundMgr::BgEnable(!a.empty() && a[0].AsBool());
        return LuaResults{};
    });
    cls.StaticCall("SetEffEnable", [](LuaArgs a) {
        SoundMgr::EffEnable(!a.empty() && a[0].AsBool());
        return LuaResults{};
    });
    cls.StaticCall("PlayBG", [](LuaArgs a) {
        // The loop is on by default: PlayBG(path) asks for a loop and PlayBG(path, false) does
        // not. The default applies only when the argument is absent; a nil that is passed
        // explicitly counts as an argument and goes through AsBool.
        SoundMgr::PlayBG(TextArg(a, 0, "SoundMgr.PlayBG"), a.size() < 2 || a[1].AsBool());
        return LuaResults{};
    });
    cls.StaticCall("PlayEff", [](LuaArgs a) {
        // The owner is argument 1 and the path argument 2, the other way round from PlayUISound.
        // Reading the path first means that a missing one throws before SoundMgr is called.
        const std::string path = TextArg(a, 1, "SoundMgr.PlayEff");
        const int limit = a.size() > 2 && a[2].IsNumber() ? static_cast<int>(a[2].AsInteger()) : 0;
        // Unlike PlayBG, an effect does not loop unless the script asks for it.
        const bool loop = a.size() > 3 && a[3].AsBool();
        return LuaResults{LuaValue(SoundMgr::PlayEff(ObjectArg(a, 0), path, limit, loop))};
    });
    cls.StaticCall("PlayUISound", [](LuaArgs a) {
        return LuaResults{
            LuaValue(SoundMgr::PlayUISound(TextArg(a, 0, "SoundMgr.PlayUISound"), ObjectArg(a, 1)))};
    });
    cls.StaticCall("StopEff", [](LuaArgs a) {
        // The arguments stand in the same order as for PlayEff. Both are read before StopEff runs,
        // so a missing path throws and stops nothing, while a missing owner arrives as null.
        SoundMgr::StopEff(ObjectArg(a, 0), TextArg(a, 1, "SoundMgr.StopEff"));
        return LuaResults{};
    });
    // Arguments are accepted because the signature has them, but none is read.
    cls.StaticCall("ClearAllEff", [](LuaArgs) {
        SoundMgr::ClearAllEff();
        return LuaResults{};
    });
    lua.RegisterClass(std::move(cls));
}

}  // namespace

// The Bind functions are local to this file, so this is the way they become known outside it. Only
// a name and a function are passed on; no interpreter is used here, and a type exists for scripts
// only after its function has been called with one.
void RegisterCoreScriptTypes() {
    GameBase::Core::AddExposedTypes("GameData", BindGameData);
    // One name covers two tables, EPropertyType and ERefershType, since one function binds both.
    GameBase::Core::AddExposedTypes("CoreEnumerations", BindCoreEnumerations);
    GameBase::Core::AddExposedTypes("EffMgr", BindEffMgr);
    GameBase::Core::AddExposedTypes("SoundMgr", BindSoundMgr);
}

}  // namespace Zel::Login
