#pragma once
// Everything the engine uses of the skeletal-animation runtime.
#include "Animation.h"
#include "AnimationState.h"
#include "Atlas.h"
#include "Attachment.h"
#include "Constraint.h"
#include "Extension.h"
#include "Skeleton.h"
#include "SkeletonData.h"
#include "SkeletonJson.h"
