#pragma once

#include <functional>
#include <string>
#include <vector>

#include "battle/model/EBattleEndType.h"
#include "engine/Component.h"

namespace google::protobuf {
class Message;
}

namespace Zel::Battle::Controller {

// Reports a battle's outcome to the server in the form its mode asks for, once the battle's end delegate
// fires. A singleton component beside the battle, which must exist when this starts.
class BattleController final : public Engine::Component {
    ZEL_COMPONENT(BattleController)
public:
    static thread_local BattleController* instance;

    // Where reports go; the connection's SendProtocol unless replaced (headless runs record them).
    std::function<void(const google::protobuf::Message&)> sendProtocol;

    void BattleEndHandler(Model::EBattleEndType endType, uint8_t starNum);
    void ClearBattleSoundForStringSkill();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Send(const google::protobuf::Message& message);
    std::vector<std::string> _clickHeroSoundList;
};

}  // namespace Zel::Battle::Controller
