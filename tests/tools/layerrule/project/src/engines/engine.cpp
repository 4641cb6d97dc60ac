// An engine that reads the database.
#include <QtSql/QSqlQuery>
