#pragma once

#include <QImage>
#include <QString>
#include <vector>

#include "tools/assetgen/asset.h"

namespace assetgen {

inline constexpr int kScales[] = {1, 2};

// "navBar/back.png" at scale 2 is "navBar/back@2x.png".
QString scaledPath(const QString& path, int scale);

// The asset drawn at `scale` device pixels per point, anti-aliased on a transparent ground.
QImage render(const Asset& asset, int scale);

// Writes every asset at every scale below `root`, creating folders. Returns an error
// message, or an empty string on success.
QString writeAll(const std::vector<Asset>& assets, const QString& root);

}  // namespace assetgen
