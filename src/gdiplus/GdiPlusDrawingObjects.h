#pragma once

// The drawing objects that the drawing surface, the matrix and the region take as arguments.
#include "gdiplus/GdiPlusBitmap.h"
#include "gdiplus/GdiPlusBrush.h"
#include "gdiplus/GdiPlusFont.h"
#include "gdiplus/GdiPlusGraphicsPath.h"
#include "gdiplus/GdiPlusImage.h"
#include "gdiplus/GdiPlusImageAttributes.h"
#include "gdiplus/GdiPlusMetaFile.h"
#include "gdiplus/GdiPlusPen.h"
#include "gdiplus/GdiPlusStringFormat.h"
