/*
 * Turns a server record into the client's boss, joined with its table row, and works out when it
 * escapes.
 */
#include "modes/worldboss/WorldBossInfo.h"

#include "protocol/proto/shared_records.pb.h"

namespace Zel::WorldBoss::Model {

uint64_t WorldBossInfo::MaxHealthOf(const Protocol::RebelArmyBoss& boss) {
    return boss.maxhealthbig() != 0 ? boss.maxhealthbig() : boss.maxhealth();
}

uint64_t WorldBossInfo::CurHealthOf(const Protocol::RebelArmyBoss& boss) {
    return boss.curhealthbig() != 0 ? boss.curhealthbig() : boss.curhealth();
}

WorldBossInfo::WorldBossInfo(const Protocol::RebelArmyBoss& boss)
    : worldBossData(WorldBossData::GetWorldBossData(boss.index())),
      index(boss.index()),
      ownerUserId(boss.owneruserid()),
      level(boss.lv()),
      discovererName(boss.name()),
      maxHealth(MaxHealthOf(boss)),
      curHealth(CurHealthOf(boss)),
      createTime(boss.createtime()),
      share(boss.share()) {}

// Widened to 64 bits before adding, so the sum cannot wrap. Created at 1000 with 3600 seconds to
// stay, the boss escapes at 4600; without a table row it escapes at its creation second.
int64_t WorldBossInfo::EscapeTime() const {
    return static_cast<int64_t>(createTime) + (worldBossData ? worldBossData->CloseSeconds() : 0);
}

int64_t WorldBossInfo::TimeLeft(int64_t serverSeconds) const {
    return EscapeTime() - serverSeconds;
}

}  // namespace Zel::WorldBoss::Model
