-- A script component's shape: locals, tables, closures, methods, loops.
local speed = 3.5
local state = { hits = 0, names = {"a", "b"} }
function Initialize(self)
  self.t = 0
end
function Update(self, dt)
  self.t = self.t + dt * speed
  for i, n in ipairs(state.names) do
    if n == "a" and i > 0 then state.hits = state.hits + 1 elseif n ~= "b" then break end
  end
  while self.t > 10 do self.t = self.t - 10 end
  return string.format("%d:%s", state.hits, tostring(self.t))
end
local mt = setmetatable({}, { __index = function(t, k) return k .. "!" end })
return mt.x, #state.names, [[long string]], 0x1F, 1e-3
