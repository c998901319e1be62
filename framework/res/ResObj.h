#pragma once

#include <cstdint>
#include <string>

namespace GameBase::ResMgr {

// One fetch job: the bundle, its expected digest, a priority (higher starts first) and the number of attempts
// allowed (0: no limit).
class ResObj {
public:
    ResObj(std::string subPath, std::string md5Hash, uint8_t prior = 0, uint8_t maxTryLoadNum = 0)
        : _subPath(std::move(subPath)),
          _md5Hash(std::move(md5Hash)),
          _prior(prior),
          _maxTryLoadNum(maxTryLoadNum) {}

    const std::string& SubPath() const { return _subPath; }
    const std::string& Md5Hash() const { return _md5Hash; }
    uint8_t Prior() const { return _prior; }
    uint8_t MaxTryLoadNum() const { return _maxTryLoadNum; }

    std::string ToString() const {
        return "ResObj:[_subPath:" + _subPath + "_md5Hash:" + _md5Hash + ",_prior:" + std::to_string(_prior) +
               ",_maxTryLoadNum:" + std::to_string(_maxTryLoadNum) + "]";
    }

private:
    std::string _subPath;
    std::string _md5Hash;
    uint8_t _prior;
    uint8_t _maxTryLoadNum;
};

}  // namespace GameBase::ResMgr
