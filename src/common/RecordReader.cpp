#include "RecordReader.h"
