// A new engine that reaches past the plain values.
#include "motor.h"
#include "platform/db/database.h"
#include "app/state/programma.h"
#include "app/values/groepgegrij.h"
#include "competition/woorden/cycli.h"
#include <QSqlQuery>
#include <QString>
