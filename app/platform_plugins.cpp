#include "app/platform_plugins.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QStringList>
#include <algorithm>

namespace amorine {

std::vector<std::string> AvailablePlatforms(const std::string& pluginPath) {
  QStringList folders;
  if (!pluginPath.empty()) folders << QString::fromStdString(pluginPath);
  const QString qpaPath = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
  if (!qpaPath.isEmpty()) folders << qpaPath;
  const QStringList pluginRoots =
      qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts)
      << QLibraryInfo::path(QLibraryInfo::PluginsPath);
  for (const QString& root : pluginRoots) folders << root + QStringLiteral("/platforms");

  std::vector<std::string> names;
  for (const QString& folder : folders) {
    const QDir dir(folder);
    for (const QString& file : dir.entryList(QDir::Files)) {
      // Reads the metadata the plugin carries in its own section; the library is not loaded.
      const QJsonObject meta = QPluginLoader(dir.filePath(file)).metaData();
      const QString iid = meta.value(QStringLiteral("IID")).toString();
      if (!iid.contains(QLatin1String("QPlatformIntegrationFactory"))) continue;
      const QJsonArray keys =
          meta.value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("Keys")).toArray();
      for (const QJsonValue& key : keys) names.push_back(key.toString().toLower().toStdString());
    }
  }
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

}  // namespace amorine
