-- Uses the published engine: its own object, the space, vectors, events.
local count = 0
function Tick(e)
  count = count + 1
  local t = self.Owner:GetTransform()
  if t then t:SetWorldTranslation(vec2(count, -count)) end
end
function Hit(e) count = count - 1 end
function Init()
  self.Owner:Connect(CollisionEvent, Hit)
  GameSession:Connect(LogicUpdateEvent, Tick)
  local s = self.Owner:GetSpace()
  if s then local o = s:CreateObject("Made") end
  return Keyboard and Keyboard.A
end
