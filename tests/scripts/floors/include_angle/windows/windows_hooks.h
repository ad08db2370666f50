// The windows' hooks.
#pragma once
