#pragma once
#include <QtCore/QString>
#  include <QtWidgets/QWidget>
