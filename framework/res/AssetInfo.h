#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace GameBase::ResMgr {

// One entry of a manifest: a bundle's sub-path, size, build date, packing, digest and the asset paths it
// holds.
class AssetInfo {
public:
    enum class EZipFlag : int32_t {
        EFileZipNone = 0,  // packed with LZMA on the server, stored unpacked on the device
        EFileZipped = 1,   // delivered inside a zip archive entry of the same manifest, never fetched alone
        EZipFile = 2,      // a zip archive of bundles, unpacked on the device and not stored itself
    };

    AssetInfo() = default;
    AssetInfo(std::string subPath, int64_t length, int64_t createDate, std::string md5Hash,
              std::vector<std::string> filePathList, int32_t svnVersion, int32_t downloadBatchIndex)
        : _filePathList(std::move(filePathList)),
          _subPath(std::move(subPath)),
          _createDate(createDate),
          _svnVersion(svnVersion),
          _downloadBatchIndex(downloadBatchIndex),
          _md5Hash(std::move(md5Hash)),
          _length(length) {}

    const std::vector<std::string>& FilePathList() const { return _filePathList; }
    void FilePathList(std::vector<std::string> v) { _filePathList = std::move(v); }
    const std::string& SubPath() const { return _subPath; }
    int64_t CreateDate() const { return _createDate; }
    void CreateDate(int64_t v) { _createDate = v; }
    int32_t ZippedFlag() const { return _zippedFlag; }
    void ZippedFlag(int32_t v) { _zippedFlag = v; }
    int32_t ZippedFileNum() const { return _zippedFileNum; }
    void ZippedFileNum(int32_t v) { _zippedFileNum = v; }
    int32_t SvnVersion() const { return _svnVersion; }
    int32_t DownloadBatchIndex() const { return _downloadBatchIndex; }
    const std::string& Md5Hash() const { return _md5Hash; }
    void Md5Hash(std::string v) { _md5Hash = std::move(v); }
    int64_t Length() const { return _length; }
    void Length(int64_t v) { _length = v; }
    int32_t Privilege() const { return _privilege; }
    void Privilege(int32_t v) { _privilege = v; }

    // Sub-path, creation date and digest; length, packing and the file list take no part.
    bool operator==(const AssetInfo& other) const {
        return _subPath == other._subPath && _createDate == other._createDate && _md5Hash == other._md5Hash;
    }
    std::string ToString() const;

private:
    std::vector<std::string> _filePathList;
    std::string _subPath;
    int64_t _createDate = 0;
    int32_t _zippedFlag = 0;
    int32_t _zippedFileNum = 0;
    int32_t _svnVersion = 0;
    int32_t _downloadBatchIndex = 0;
    std::string _md5Hash;
    int64_t _length = 0;
    int32_t _privilege = 0;
};

}  // namespace GameBase::ResMgr
