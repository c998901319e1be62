/*
 * Writes one manifest entry as bracketed text, which ManifestInfo::ToString joins for a whole
 * table.
 */
#include "framework/res/AssetInfo.h"

namespace GameBase::ResMgr {

// The file list and _privilege are left out; numbers print in decimal.
std::string AssetInfo::ToString() const {
    return "[AssetInfo:_subPath:" + _subPath + ",_length:" + std::to_string(_length) +
           ",_createDate:" + std::to_string(_createDate) + ",_zippedFlag:" + std::to_string(_zippedFlag) +
           ",_zippedFileNum:" + std::to_string(_zippedFileNum) +
           ",_svnVersion:" + std::to_string(_svnVersion) +
           ",_downloadBatchIndex:" + std::to_string(_downloadBatchIndex) + ",_md5Hash:" + _md5Hash + "]";
}

}  // namespace GameBase::ResMgr
