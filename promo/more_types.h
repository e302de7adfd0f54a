#pragma once
// The cross-promotion's enumerations and records.

#include <string>

namespace game {

enum KWIB_OS { _aos = 0, _ios = 1 };
enum KWIB_EXIST { _none_exist = 0, _exist = 1 };
enum KWIB_IMGTYPE { _webp = 0, _png = 1 };
enum KWIB_SCREEN { _row = 0, _col = 1 };

struct IconInfo {
  KWIB_EXIST nExist = _none_exist;
  std::string strImgfile;
  std::string strPackage;
};

struct etcInfo {
  KWIB_EXIST nExist = _none_exist;
  std::string strfile;
};

struct MoreEtcImgInfo {
  std::string strBackgroundfile, strGotitfile, strBtnbackfile, strMorebtnfile, strStartbtnfile, strXbtnfile;
};

inline constexpr int kShownGames = 12;
inline constexpr int kDecorations = 6;  // background, installed mark, icon back, more, start, close

}  // namespace game
