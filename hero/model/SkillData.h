#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/CSVElementAttribute.h"
#include "game/PropertyData.h"
#include "hero/model/EModelPos.h"

namespace Zel::Hero::Model {

// How a skill picks its receivers among the candidates (receiver filter 2, the table's value).
enum class ESkillReceiverFilter2 : uint32_t {
    Default = 1,
    Front1 = 2,
    Front2 = 3,
    Front3 = 4,
    Front4 = 5,
    Back1 = 6,
    Back2 = 7,
    Back3 = 8,
    Back4 = 9,
    Random1 = 10,
    Random2 = 11,
    Random3 = 12,
    All = 13,
    HpMax = 14,
    HpMin = 15,
    PhyAtkMax = 16,
    PhyAtkMin = 17,
    MagAtkMax = 18,
    MagAtkMin = 19,
    PhyDefMax = 20,
    PhyDefMin = 21,
    MagDefMax = 22,
    MagDefMin = 23,
    AngerMax = 24,
    AngerMin = 25,
    HpPercentMin = 26,
    FormationForeword1 = 27,
    FormationBackword1 = 28,
    FormationForeword2 = 29,
    FormationBackword2 = 30,
    FormationForeword3 = 31,
    FormationBackword3 = 32,
    FormationForeword3Random1 = 33,
    FormationBackword3Random1 = 34,
    FrontRow = 35,
    BackRow = 36,
};
// Who a skill's attribute bonus reaches, beyond the caster (receiver filter 3).
enum class ESkillReceiverFilter3 : uint32_t {
    Null = 0,
    Self = 1,
    All = 2,
    WeiGuo = 3,
    ShuGuo = 4,
    WuGuo = 5,
    QunXiong = 6,
    WeiLai = 7
};
enum class ESkillType : uint32_t {
    Null = 0,
    NormalAtk = 1,
    Passive = 2,
    Initiative = 3,
    Condition = 4,
    Combination = 5,
    DaZhao = 6,
    RefineSkill = 7
};
enum class ESkillEffType : uint32_t { Null = 0, PhyHurt = 1, MagHurt = 2, HpRecovery = 3, AngerRecovery = 4 };
enum class ESkillShowType : uint32_t {
    Null = 0,
    DirectReceiver = 1,
    DirectSender = 2,
    DirectReceiverCenter = 3,
    TraceLinear = 4,
    TraceParabolic = 5
};
enum class ESkillReceiverFilter1 : uint32_t { Null = 0, Friend = 1, Enemy = 2 };

// Who a buff of a skill lands on.
enum class EBuffTargetType : uint32_t {
    Null = 0,
    receiver = 1,
    sender = 2,
    allOpponent = 3,
    allPartner = 4,
    partnerRandom1 = 5,
    partnerRandom2 = 6,
    partnerHpLess60 = 7,
    opponentHpMin1 = 8,
    partnerHpMin3 = 9,
    partnerRandom3 = 10
};

// One buff a skill hands out: the buff row, its targets and the chance in percent.
struct SkillBuffConf {
    uint32_t buffId = 0;
    EBuffTargetType eBuffTargetType = EBuffTargetType::Null;
    uint16_t triggerRandom = 0;
};

struct SkillRange {
    float radius = -1;
    float angleDegree = 0;
};

// A row of "config/skill": what the hero screens show and what a cast in battle does.
class SkillData {
public:
    static constexpr const char* PATH = "config/skill";
    static constexpr const char* KEY = "SkillID";

    // A looked-up row: shared like the cache's, and readable as a plain pointer into the cache (valid until
    // the config caches are cleared).
    class Ref : public std::shared_ptr<const SkillData> {
    public:
        Ref() = default;
        Ref(std::nullptr_t) {}
        Ref(std::shared_ptr<const SkillData> p) : std::shared_ptr<const SkillData>(std::move(p)) {}
        operator const SkillData*() const { return get(); }
    };

    static Ref GetSkillData(uint32_t id);
    static const Game::CSVBindings<SkillData>& Bindings();
    // "buffId:targetType:chance" items joined by ";"; items that do not read are skipped (logged).
    static std::vector<SkillBuffConf> ParseSkillBuffConf(std::string_view cell);

    // The number the description shows at a level: base value + ratio x level, truncated.
    int64_t GetDescWordValue(uint32_t level) const;

    uint32_t id = 0;                           // SkillID
    uint32_t nameWordsId = 0;                  // NameUIWordsID
    uint32_t descWordsId = 0;                  // DesUIWordsID
    uint32_t effDesUIWordsID = 0;              // EffDesUIWordsID
    std::string icon;                          // Icon
    std::string atlas;                         // Atlas
    uint32_t uiSkillType = 0;                  // UISkillType
    ESkillType eSkillType = ESkillType::Null;  // SkillType
    uint32_t needHeroStrengthenLv = 0;         // NeedStrengthenLv
    // The gold of each level-up from level 1: entry L - 1 takes the skill from level L to L + 1.
    std::vector<uint32_t> levelUpCostArr;                                       // LevelUpCost
    ESkillReceiverFilter3 eSkillReceiverFilter3 = ESkillReceiverFilter3::Null;  // SelectTargetType_3
    uint32_t skillEffBaseValue = 0;                                             // BaseVal
    float skillEffAddRatio = 0;                                                 // AtkerDataRatio
    uint32_t buffFixHit = 0;                                                    // BuffFixHit
    // The attribute bonus of a passive skill at a level: CalProperty(base, add, level); "PropertyAdd".
    Game::PropertyData pdBaseValue, pdAddValue, pdBasePercent, pdAddPercent;

    // The cast in battle. Cells that do not read keep their default (logged) instead of refusing the table.
    ESkillEffType eSkillEffType = ESkillEffType::Null;                           // SkillEffType
    ESkillShowType eSkillShowType = ESkillShowType::Null;                        // SkillShowType
    ESkillReceiverFilter1 eSkillReceiverFilter1 = ESkillReceiverFilter1::Enemy;  // SelectTargetType_1
    uint32_t eSkillReceiverFilter2 = 1;                                          // SelectTargetType_2
    SkillRange skillRange;                                                       // Range: radius:angle
    float releaseMaxDistance = 0;                                                // ShootDistance
    std::string aniName;                                                         // AnimationName
    float delayTimeReleaseEff = 0;                                               // DelayTimeReleaseEff
    float delayTimeSkillSound = 0;                                               // skillsound_delay
    std::vector<float> shakeDelayTimeArr;        // ShakeDelayTime: pairs (delay, duration)
    std::vector<float> delayTimeHitReceiverArr;  // DelayTimeHitReceiver: hit times
    float spanTimeBalckScreen = 0;               // SpanTimeBalckScreen
    uint32_t releaseAngerRecover = 0;            // ReleaseAngerRecover
    bool skillEffBaseValueIsFinal = false;       // SkillEffBaseValueIsFinal
    std::string releaseEffectRes, chantEffectRes,
        hitEffectRes;                                      // ReleaseEffectRes, ChantEffectRes, HitEffectRes
    std::string soundSkill, soundHit;                      // SoundSkill (or skillsound), SoundHit
    std::vector<SkillBuffConf> skillBuffConfArr;           // Buff
    Game::EModelPos chantDummy = Game::EModelPos::Body;    // ChantDummy
    Game::EModelPos releaseDummy = Game::EModelPos::Body;  // ReleaseDummy
    Game::EModelPos hitDummy = Game::EModelPos::Body;      // HitDummy
    float spanTimeChantEffect = 0;                         // SpanTimeChantEffect
    float spanTimeReleaseEff = 0;                          // SpanTimeReleaseEff
    float skillEffectEnlarge = 1;                          // SkillEffectEnlarge
};

}  // namespace Zel::Hero::Model
