// The list kit: one description of a list (its columns, rows, titles and words) gives the text
// file, the HTML page, the printed pages, PDF, CSV and JPG pictures. A list dialog fills a
// ListDescription and calls these; it never writes an output format itself. Pages and prints of
// their own (the pairing's, the tables' coloured pages, the labels) use the kit's one HTML writer
// and its one print engine.
//
//   listdescription.h  columns, the row source, titles, report labels, print options
//   listwriters.h      text, HTML and CSV bytes
//   htmlpage.h         the HTML writer every page goes through
//   pagelayout.h       band heights, columns, orientation, pages (no painter)
//   printengine.h      the print engine: pages of bands and elements, drawn onto printer, PDF, picture
//   listprinter.h      a list's pages as a document of the engine, page header
//   jpgpages.h         JPG pictures of the pages and their names
//   filenames.h        proposed file names, the list folder, the scratch file
//   rowcolours.h       row backgrounds on screen
#pragma once

#include "filenames.h"
#include "htmlpage.h"
#include "jpgpages.h"
#include "listdescription.h"
#include "listprinter.h"
#include "listwriters.h"
#include "pagelayout.h"
#include "printengine.h"
#include "rowcolours.h"
