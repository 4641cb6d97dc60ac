// The list kit: one description of a list (its columns, rows, titles and words) gives the text
// file, the HTML page, the printed pages, PDF, CSV and JPG pictures. A list dialog fills a
// ListDescription and calls these; it never writes an output format itself.
//
//   listdescription.h  columns, the row source, titles, report labels, print options
//   listwriters.h      text, HTML and CSV bytes
//   pagelayout.h       band heights, columns, orientation, pages (no painter)
//   listprinter.h      page header, drawing onto printer, PDF or picture
//   jpgpages.h         JPG pictures of the pages and their names
//   filenames.h        proposed file names, the list folder, the scratch file
//   rowcolours.h       row backgrounds on screen
#pragma once

#include "filenames.h"
#include "jpgpages.h"
#include "listdescription.h"
#include "listprinter.h"
#include "listwriters.h"
#include "pagelayout.h"
#include "rowcolours.h"
