-- Asks for more memory and time than a call may have.
function Init()
  local t = {}
  for i = 1, 100 do t[i] = string.rep("x", 1024 * 1024 * 64) end
end
